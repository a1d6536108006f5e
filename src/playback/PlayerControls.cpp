/*
 * Connects the player window's buttons, sliders, time digits and keys to playback commands,
 * options and pop-up menus. The constructor makes the connections once: transport buttons trigger
 * the shared actions in `pb.actions`, while other controls run small handlers that change an
 * option or open something. Slider handlers pass thumb positions on to seeking, volume and
 * balance, and two flags carry a right click through to its menu. An event filter on the thumbs
 * and the window wakes the main timer on user input and turns arrow key releases into skips.
 */
#include "playback/PlayerControls.h"

#include "companion/FailurePolicy.h"
#include "playback/EqualizerControls.h"
#include "playback/JumpToTimeDialog.h"
#include "playback/MainTimer.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistDialogs.h"
#include "skin/SkinButton.h"
#include "skin/SkinSlider.h"
#include "skin/Twips.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShadeMode.h"
#include "windows/ShowWindows.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// An option flipped by a button, stored at once.
void toggleAndSave(PlaybackContext& pb, bool& option) {
    // The option is a reference into the shared options, so it must change before saving, or the
    // old value would be stored.
    option = !option;
    pb.saveSettings();
}
} // namespace

// The window is the QObject parent and deletes these controls. The main timer starts inside the
// initializer list, but its ticks come through the event loop, so none runs before this body has
// finished.
PlayerControls::PlayerControls(PlaybackContext& pb, PlayerWindow& window)
    : QObject(&window), pb_(pb), window_(window), mainTimer_(new MainTimer(pb, this)),
      timeMenu_(new QMenu(QStringLiteral("To time"), &window)) {
    setObjectName(QStringLiteral("PlayerControls"));
    const auto onClick = [this](SpriteButton* button, auto action) {
        connect(button, &SpriteButton::clicked, this, action);
    };
    // Triggering the action instead of calling the transport keeps one path for each command,
    // shared with the playlist window's mini transport.
    const auto gives = [](SpriteButton* button, QAction& command) {
        connect(button, &SpriteButton::clicked, &command, &QAction::trigger);
    };
    TransportActions& actions = pb.actions;
    gives(window.previousButton(), actions.previous());
    gives(window.playButton(), actions.play());
    gives(window.pauseButton(), actions.pauseResume());
    gives(window.stopButton(), actions.stop());
    gives(window.nextButton(), actions.next());
    onClick(window.openButton(), [this] {
        AddFileDialog(pb_.playlist, &window_);
        window_.openButton()->showNormal();
    });
    onClick(window.shuffleButton(), [this] { toggleAndSave(pb_, pb_.options.shuffle); });
    onClick(window.repeatButton(), [this] { toggleAndSave(pb_, pb_.options.repeat); });
    onClick(window.playlistButton(), [this] {
        // The flag flips first because both the visibility and the saved settings are taken from
        // its new value.
        pb_.options.showPlaylist = !pb_.options.showPlaylist;
        pb_.playlistWindow.setVisible(pb_.options.showPlaylist);
        pb_.saveSettings();
    });
    // The option is only read here; SetEqualizerShown is handed the wanted state, the opposite of
    // the present one.
    onClick(window.equalizerButton(),
            [this] { SetEqualizerShown(pb_, !pb_.options.equalizerShown); });
    new EqualizerControls(pb, pb.equalizerWindow, *mainTimer_);
    // Minimizing passes false to ShowWindows; coming back from the taskbar calls it with true and
    // otherwise the same arguments, so the two connections belong together.
    onClick(window.minimizeButton(),
            [this] { ShowWindows(window_, pb_.playlistWindow, pb_.options.showPlaylist, false); });
    onClick(window.shadeButton(), [this] { ShadeMain(window_); });
    onClick(window.exitButton(), [this] { pb_.exitProgram(); });
    // The About dialog lives above playback; whoever put the player together opens it.
    connect(new SkinButton(*window.aboutSpot(), window.aboutSpot()), &SkinButton::clicked, this,
            [this] { emit aboutRequested(); });
    // Back from the taskbar, both windows come back; queued, as the window is still changing
    // its state.
    connect(
        &window, &PlayerWindow::restoredFromTaskbar, this,
        [this] { ShowWindows(window_, pb_.playlistWindow, pb_.options.showPlaylist, true); },
        Qt::QueuedConnection);
    // A release on the free area stores the window's place (and the rest of the settings).
    connect(&window, &SkinWindow::mouseReleased, this, [this] { pb_.saveSettings(); });

    // A click on the time digits turns the count between elapsed and left, at once and kept.
    for (PictureArea* digit :
         {window.firstDigit(), window.secondDigit(), window.thirdDigit(), window.fourthDigit()})
        connect(new SkinButton(*digit, digit), &SkinButton::clicked, this, [this] {
            pb_.options.timeLeft = !pb_.options.timeLeft;
            // Redraws now, after the flip, since shownTime reads the flag; otherwise the digits
            // would keep the old count until the next tick.
            UpdateTimeDisplay(pb_);
            pb_.saveSettings();
        });

    // These calls must stay ahead of the installEventFilter loop below: Qt runs the filter
    // installed last first.
    connectPositionSlider();
    connectVolumeSlider();
    ConnectVolumeThumb(pb);
    connectBalanceSlider();
    ConnectBalanceThumb(pb);
    // Installed after the sliders' own filters, so it sees their presses first.
    for (QWidget* thumb : {static_cast<QWidget*>(window.positionThumb()),
                           static_cast<QWidget*>(window.volumeThumb()),
                           static_cast<QWidget*>(window.balanceThumb())})
        thumb->installEventFilter(this);
    // The window needs the filter for the arrow keys; eventFilter hands keyEvent only what this
    // window receives.
    window.installEventFilter(this);

    timeMenu_->setObjectName(QStringLiteral("mnuTo"));
    jumpItem_ = timeMenu_->addAction(QStringLiteral("&Jump to time..."), this,
                                     [this] { ShowJumpToTime(pb_); });
    timeMenu_->addSeparator();
    timeMenu_->addAction(&actions.forward());
    timeMenu_->addAction(&actions.rewind());
}

// Thumb events are looked at but passed on, so the sliders still get them; only an arrow key
// release on the window is swallowed. Waking matters when the player is stopped and the timer
// rests: without a further tick, text that a drag put on the title line would stay there.
bool PlayerControls::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // What the user does may show a value on the title line that a later tick takes back.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::KeyPress || type == QEvent::KeyRelease)
        mainTimer_->wake();
    return watched == &window_ && keyEvent(event);
}

void PlayerControls::connectPositionSlider() {
    SkinSlider& slider = window_.positionSlider();
    // Asks for the length anew at each event, as the track can change between them. A failed read
    // gives 0, which SeekDrag takes as nothing to seek in. The handlers below capture this lambda
    // by copy because they run after this method has returned.
    const auto duration = [this] {
        long d = 0;
        stopOnFailure([&] { d = pb_.transport.duration(); });
        return d;
    };
    connect(&slider, &SkinSlider::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            timeMenuArmed_ = true;
    });
    // Moving only previews the target on the title line; the transport is not told until the left
    // button comes up.
    connect(&slider, &SkinSlider::moved, this,
            [this, duration](float x) { SeekDrag(pb_, x, duration()); });
    // `slider` refers to the window's own slider, so capturing it by reference stays valid after
    // this method returns.
    connect(&slider, &SkinSlider::released, this,
            [this, duration, &slider](Qt::MouseButton button, float x, bool inside) {
                // SeekDrag runs once more with the release position, and its return value is the
                // time sought, so the jump matches the last text shown.
                if (button == Qt::LeftButton)
                    stopOnFailure([&] { pb_.transport.seekInTrack(SeekDrag(pb_, x, duration())); });
                // Only a release inside opens the menu and clears the flag. A right press let go
                // outside leaves the menu armed for the next release inside.
                if (inside) {
                    // The thumb's top is turned from pixels into twips, and taking off 1070 puts
                    // the menu's upper edge above the thumb; onScreen turns the result into screen
                    // pixels. The popup call does not wait for a choice, so the flag is cleared
                    // while the menu is still open.
                    if (timeMenuArmed_)
                        timeMenu_->popup(onScreen(
                            slider.thumbLeft(), slider.thumb().place().y() * TwipsPerPixel - 1070));
                    timeMenuArmed_ = false;
                }
            });
}

// Unlike the position slider, this one arms its menu on release, not on press, and only asks for
// the menu by a signal, since the menu is owned elsewhere.
void PlayerControls::connectVolumeSlider() {
    SkinSlider& slider = window_.volumeSlider();
    connect(&slider, &SkinSlider::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            ShowVolume(pb_);
    });
    connect(&slider, &SkinSlider::moved, this, [this](float x) { VolumeDrag(pb_, x); });
    connect(&slider, &SkinSlider::released, this,
            [this, &slider](Qt::MouseButton button, float, bool inside) {
                // Decided before the `inside` test, so a left release never opens the menu, even
                // if an earlier right release outside had armed it.
                if (button == Qt::LeftButton)
                    muteMenuArmed_ = false;
                else if (button == Qt::RightButton)
                    muteMenuArmed_ = true;
                if (inside) {
                    if (muteMenuArmed_)
                        emit muteMenuRequested(onScreen(
                            slider.thumbLeft(), slider.thumb().place().y() * TwipsPerPixel - 420));
                    muteMenuArmed_ = false;
                    pb_.saveSettings();
                }
            });
}

// A left press applies the balance even if the thumb never moves. There is no release handler
// here, and so no menu and no flag to arm.
void PlayerControls::connectBalanceSlider() {
    SkinSlider& slider = window_.balanceSlider();
    connect(&slider, &SkinSlider::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            ApplyBalance(pb_);
    });
    connect(&slider, &SkinSlider::moved, this, [this](float x) { BalanceDrag(pb_, x); });
}

// Left and Right skip five seconds when the key comes up (held keys repeat their press only).
bool PlayerControls::keyEvent(QEvent* event) {
    // The type test comes first because it makes the cast to QKeyEvent below valid.
    if (event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Drops releases that Qt marks as auto-repeat, so holding an arrow skips once, when the key
    // really comes up.
    if (key->isAutoRepeat())
        return false;
    if (key->key() == Qt::Key_Left)
        pb_.actions.rewind().trigger();
    else if (key->key() == Qt::Key_Right)
        pb_.actions.forward().trigger();
    else
        return false;
    // True tells Qt the event is used up, so the window does not handle this release as well;
    // other keys go on to it.
    return true;
}

QPoint PlayerControls::onScreen(long left, long top) const {
    // The scale is applied before mapToGlobal, which expects the window's own, already scaled
    // coordinates. At scale 2, a point 10 pixels from the left becomes 20 before it is moved to
    // the screen.
    return window_.mapToGlobal(pixelsOfTwips(left, top) * window_.scale());
}

PlayerControls& AttachPlayerControls(PlaybackContext& pb, PlayerWindow& window) {
    // The bare `new` is owned by the window through its QObject parent, so callers must not delete
    // the result or use it after the window is gone.
    return *new PlayerControls(pb, window);
}
