// The player window's input: the mouse protocol of its skin buttons and what their clicks do,
// the three slider thumbs, the arrow keys, the "Mute" and "To time" pop-ups, and the main
// timer tmrScroller. It lives as long as the window.
#pragma once

#include <QObject>

struct PlaybackContext;
class PlayerWindow;
class QMenu;
class QMouseEvent;
class MainTimer;
class QWidget;

class PlayerControls : public QObject {
    Q_OBJECT
public:
    PlayerControls(PlaybackContext& pb, PlayerWindow& window);
    ~PlayerControls() override;

    MainTimer* mainTimer() const { return mainTimer_; }
    QMenu* muteMenu() const { return muteMenu_; }
    QMenu* timeMenu() const { return timeMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the three sliders' presses, drags and releases do.
    void connectPositionSlider();
    void connectVolumeSlider();
    void connectBalanceSlider();
    bool keyEvent(QEvent* event);
    // Pops up `menu` at (left, top) twips of the player window.
    void popUp(QMenu* menu, long left, long top);

    PlaybackContext& pb_;
    PlayerWindow& window_;
    MainTimer* mainTimer_;
    QMenu* muteMenu_;
    QMenu* timeMenu_;
    // A right press on the position thumb, and a right release on the volume thumb, arm the
    // thumb's menu for the click that follows.
    bool timeMenuArmed_ = false;
    bool muteMenuArmed_ = false;
};

// Gives a new player window its input and starts its timer.
void AttachPlayerControls(PlaybackContext& pb, PlayerWindow& window);
