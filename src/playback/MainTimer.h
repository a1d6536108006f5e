// The player window's 200 ms heartbeat, tmrScroller. It ticks while something can change by
// itself (a track loaded, a thumb held) and rests while the player is stopped, so that an idle
// player takes no processor time; whatever may change what a tick draws wakes it.
#pragma once

#include <QObject>

class QTimer;
struct PlaybackContext;

// One tick: the title line, the time digits and entry count, the position thumb, and the end
// of a track.
void MainTimerTick(PlaybackContext& pb);

class MainTimer : public QObject {
    Q_OBJECT
public:
    // Wakes on the transport's changes, the playlist's changes and a new skin; the owner of
    // the user's input wakes it too. Starts ticking.
    MainTimer(PlaybackContext& pb, QObject* parent);

    QTimer* timer() const { return timer_; }
    // Ticks again from now on, until a tick finds nothing that can change by itself.
    void wake();
    // Held, it does not tick, whatever wakes it (the tests run the ticks themselves).
    void setHeld(bool held);

private:
    void tick();
    bool canRest() const;

    PlaybackContext& pb_;
    QTimer* timer_;
    bool held_ = false;
};
