#include "windows/LockingDialog.h"

#include "skin/SkinWindow.h"

#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>

namespace {
// No minimise or maximise box: the dialogs have a fixed size and no taskbar entry.
Qt::WindowFlags withoutMinimise(Qt::WindowFlags flags) {
    return (flags | Qt::CustomizeWindowHint) &
           ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// Presses on a disabled player window or one of its areas, which the window itself drops. An
// application filter sees them, wherever on the two windows they land.
class HeldWindowPresses : public QObject {
public:
    explicit HeldWindowPresses(std::function<void()> pressed) : pressed_(std::move(pressed)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto* window = widget ? qobject_cast<const SkinWindow*>(widget->window()) : nullptr;
        if (window && !window->isEnabled())
            pressed_();
        return false;
    }

private:
    std::function<void()> pressed_;
};
} // namespace

LockingDialog::LockingDialog(std::function<void(bool)> enablePlayerWindows, Qt::WindowFlags flags)
    : QDialog(nullptr, withoutMinimise(flags)),
      enablePlayerWindows_(std::move(enablePlayerWindows)) {}

LockingDialog::~LockingDialog() {
    pressWatcher_.reset();
    release();
}

void LockingDialog::recall() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void LockingDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !holding_) {
        holding_ = true;
        enablePlayerWindows_(false);
    }
    QDialog::showEvent(event);
}

void LockingDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        watchPlayerWindows(false);
        release();
    }
    QDialog::hideEvent(event);
}

void LockingDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        watchPlayerWindows(holding_ && isMinimized());
    QDialog::changeEvent(event);
}

void LockingDialog::watchPlayerWindows(bool watch) {
    if (watch == bool(pressWatcher_) || !qApp)
        return;
    if (watch)
        // Queued: the recall ends the watch, which must not go while it handles the press.
        pressWatcher_ = std::make_unique<HeldWindowPresses>([this] {
            QMetaObject::invokeMethod(this, &LockingDialog::recall, Qt::QueuedConnection);
        });
    else
        pressWatcher_.reset();
}

void LockingDialog::release() {
    if (!holding_)
        return;
    holding_ = false;
    enablePlayerWindows_(true);
}

bool RecallMinimisedDialogs() {
    bool recalled = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<LockingDialog*>(top);
        if (dialog && dialog->holdsPlayerWindows() && dialog->isMinimized()) {
            dialog->recall();
            recalled = true;
        }
    }
    return recalled;
}
