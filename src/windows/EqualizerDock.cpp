/*
 * Keeps the equalizer window attached to the player window by watching the events of both and the
 * equalizer's mouse signals. docked_ says whether the equalizer follows the player; dragging_
 * spans a left press to its release. A drag can clear docked_, and a drop near the docked place or
 * hiding the equalizer sets it again.
 */
#include "windows/EqualizerDock.h"

#include "companion/Options.h"
#include "windows/PlayerWindow.h"

#include <QEvent>

EqualizerDock::EqualizerDock(PlayerWindow& player, SkinWindow& equalizer, const Options& options,
                             QObject* parent)
    : QObject(parent), player_(player), equalizer_(equalizer), options_(options) {
    player.installEventFilter(this);
    equalizer.installEventFilter(this);
    connect(&equalizer, &SkinWindow::mousePressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            dragging_ = true;
    });
    connect(&equalizer, &SkinWindow::mouseMoved, this, [this](Qt::MouseButtons buttons) {
        // A press that has not shifted the window leaves it docked, and so does a move with
        // another button held besides the left one.
        if (dragging_ && buttons == Qt::LeftButton && equalizer_.pos() != dockedPlace())
            docked_ = false;
    });
    connect(&equalizer, &SkinWindow::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton || !dragging_)
            return;
        dragging_ = false;
        if (nearDock())
            dock();
    });
}

QPoint EqualizerDock::dockedPlace() const {
    return QPoint(player_.x(), player_.y() + player_.height());
}

void EqualizerDock::dock() {
    docked_ = true;
    equalizer_.move(dockedPlace());
}

bool EqualizerDock::nearDock() const {
    const QPoint away = equalizer_.pos() - dockedPlace();
    // Both distances must be below 20: an offset of (19, -19) docks, (20, 0) does not.
    return std::abs(away.x()) < SnapDistance && std::abs(away.y()) < SnapDistance;
}

bool EqualizerDock::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &player_)
        followPlayer(type);
    else if (watched == &equalizer_ && type == QEvent::Hide)
        dock(); // so that it shows again in its docked place

    // The events are only observed; true would keep them from the windows.
    return false;
}

void EqualizerDock::followPlayer(QEvent::Type type) {
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
        if (docked_)
            dock();
        break;
    case QEvent::Show:
        if (docked_)
            dock();
        if (!player_.isMinimized())
            showWithPlayer();
        break;
    case QEvent::Hide:
        // This reaches eventFilter as the equalizer's own Hide event, so an equalizer that was
        // undocked comes back docked.
        equalizer_.hide();
        break;
    case QEvent::WindowStateChange:
        if (player_.isMinimized())
            equalizer_.hide();
        else if (player_.isVisible())
            showWithPlayer();
        break;
    default:
        break;
    }
}

void EqualizerDock::showWithPlayer() {
    if (options_.equalizerShown && !equalizer_.isVisible())
        equalizer_.show();
}
