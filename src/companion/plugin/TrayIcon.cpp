/*
 * Shows the tray icon and turns its clicks into mouse moves posted to the owner window. deliver()
 * notes the message in pending_ and posts the move; the window's handler then passes its x to
 * TrayEvent, which gives the message back once. AddTrayIcon must come first, as deliver() does
 * nothing without a window.
 */
#include "TrayIcon.h"

#include "PluginObjects.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

TrayIcon::TrayIcon() = default;
TrayIcon::~TrayIcon() = default;

void TrayIcon::AddTrayIcon(const QIcon& icon, QWidget* window, const QString& tip) {
    if (!window)
        throw CompanionError(QStringLiteral("AddTrayIcon: no window"));
    window_ = window;
    // Moves without a button reach only widgets that track the mouse.
    window->setMouseTracking(true);
    // Replaces any earlier icon, whose connection ends with it. The lambda may hold this because
    // the icon is owned here.
    icon_ = std::make_unique<QSystemTrayIcon>(icon);
    icon_->setToolTip(tip);
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             deliver(LeftButtonUp);
                         else if (reason == QSystemTrayIcon::Context)
                             deliver(RightButtonUp);
                     });
    icon_->show();
}

void TrayIcon::RemoveTrayIcon() {
    icon_.reset();
    // A click still queued now decodes as a plain move.
    pending_ = 0;
}

void TrayIcon::ToolTip(const QString& text) {
    // The title line sets it on every tick; the desktop hears only of a change.
    if (icon_ && icon_->toolTip() != text)
        icon_->setToolTip(text);
}

void TrayIcon::changetrayicon(const QIcon& icon) {
    if (icon_)
        icon_->setIcon(icon);
}

long TrayIcon::TrayEvent(float& x) {
    // x counts 15 to a unit: 7710 / 15 gives 514, the left button. Only a match with pending_
    // counts, so a real move across that spot is not taken for a click.
    const long message = std::lround(x / 15.0f);
    if (pending_ != 0 && message == pending_) {
        pending_ = 0;
        return message;
    }
    return MouseMove;
}

void TrayIcon::deliver(long message) {
    if (!window_)
        return;
    pending_ = message;
    const QPointF at(static_cast<qreal>(message), 0.0);
    // Qt owns and deletes a posted event, and delivers it later from the event loop.
    QCoreApplication::postEvent(window_,
                                new QMouseEvent(QEvent::MouseMove, at, window_->mapToGlobal(at),
                                                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

std::unique_ptr<clsTray> makeTray() {
    return std::make_unique<TrayIcon>();
}
