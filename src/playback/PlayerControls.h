// The player window's input: the mouse protocol of its skin buttons and what their clicks do,
// the three slider thumbs, the arrow keys, the "To time" pop-up, and the main timer
// tmrScroller. It lives as long as the window. The options button and the "Mute" pop-up belong
// to the command menus, the About dialog to a layer above: the controls say when the user asks
// for the latter two.
#pragma once

#include <QObject>
#include <QPoint>

struct PlaybackContext;
class PlayerWindow;
class QAction;
class QMenu;
class QMouseEvent;
class MainTimer;
class QWidget;

class PlayerControls : public QObject {
    Q_OBJECT
public:
    PlayerControls(PlaybackContext& pb, PlayerWindow& window);

    MainTimer* mainTimer() const { return mainTimer_; }
    QMenu* timeMenu() const { return timeMenu_; }
    // The "To time" menu's item that opens the jump-to-time dialog.
    QAction& jumpItem() const { return *jumpItem_; }

signals:
    // A right click on the volume thumb: the "Mute" menu is wanted at `globalPosition`.
    void muteMenuRequested(QPoint globalPosition);
    // A click on the About hot spot: the About dialog is wanted.
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the three sliders' presses, drags and releases do.
    void connectPositionSlider();
    void connectVolumeSlider();
    void connectBalanceSlider();
    bool keyEvent(QEvent* event);
    // (left, top) twips of the player window, on the screen.
    QPoint onScreen(long left, long top) const;

    PlaybackContext& pb_;
    PlayerWindow& window_;
    MainTimer* mainTimer_;
    QMenu* timeMenu_;
    QAction* jumpItem_ = nullptr;
    // A right press on the position thumb, and a right release on the volume thumb, arm the
    // thumb's menu for the click that follows.
    bool timeMenuArmed_ = false;
    bool muteMenuArmed_ = false;
};

// Gives a new player window its input and starts its timer; the controls live as long as the
// window.
PlayerControls& AttachPlayerControls(PlaybackContext& pb, PlayerWindow& window);
