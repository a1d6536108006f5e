/*
 * Turns the raw mouse events of the watched widget into look changes and clicks. The press, move
 * and release events it handles are consumed, so the widget's own handlers do not see them.
 */
#include "skin/SkinButton.h"

#include <QMouseEvent>
#include <QWidget>

SkinButton::SkinButton(QWidget& area, QObject* parent) : QObject(parent), area_(area) {
    area.installEventFilter(this);
}

bool SkinButton::eventFilter(QObject* watched, QEvent* event) {
    // A disabled button (its window held by a dialog) takes no input: Qt drops it then.
    if (watched != &area_ || !area_.isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<const QMouseEvent&>(*event));
        return true;
    default:
        return false;
    }
}

void SkinButton::press(const QMouseEvent& event) {
    // A press of another button disarms, even while the left one is still held.
    armed_ = event.button() == Qt::LeftButton;
    if (armed_)
        emit lookChanged(true);
}

void SkinButton::move(const QMouseEvent& event) {
    const bool held = armed_ && event.buttons() == Qt::LeftButton && over(event);
    emit lookChanged(held);
}

void SkinButton::release(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        emit lookChanged(false);
    if (!over(event))
        return;
    const bool click = armed_;
    // Cleared before the signal, so slots already see the button unarmed. A release off the button
    // returns earlier and leaves it armed until the next press.
    armed_ = false;
    if (click)
        emit clicked();
}

// Both edges count: on a widget 10 wide, x from 0 to 10 is over it.
bool SkinButton::over(const QMouseEvent& event) const {
    const QPointF p = event.position();
    return p.x() >= 0 && p.x() <= area_.width() && p.y() >= 0 && p.y() <= area_.height();
}
