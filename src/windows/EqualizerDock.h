// The equalizer window beside the player window: docked under it (same left edge, its top at
// the player's bottom) whenever it is shown and after every move or resize of the player
// window, shown or not (a hidden equalizer is docked, so that it shows in its place). A drag of the
// equalizer by its free area undocks it; dropped with its corner within the snap distance of the
// docked place, it docks again. It also comes and goes with the player window as the playlist
// window does: hidden while the player is hidden or minimised, back with the player when the user
// has it shown.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

struct Options;
class PlayerWindow;
class SkinWindow;

class EqualizerDock : public QObject {
    Q_OBJECT
public:
    // Pixels: a drop nearer than this to the docked place docks.
    static constexpr int SnapDistance = 20;

    // `parent` owns it; the player window, so that it lives as long as that.
    EqualizerDock(PlayerWindow& player, SkinWindow& equalizer, const Options& options,
                  QObject* parent);

    bool docked() const { return docked_; }
    // Puts the equalizer window in its docked place, and keeps it there from now on.
    void dock();
    // Whether the equalizer's top left corner lies within the snap distance of its docked place.
    bool nearDock() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint dockedPlace() const;
    void followPlayer(QEvent::Type type);
    // The player window is shown, not minimised: the equalizer comes too when it is wanted.
    void showWithPlayer();

    PlayerWindow& player_;
    SkinWindow& equalizer_;
    const Options& options_;
    bool docked_ = true;
    bool dragging_ = false;
};
