#include "playback/MainTimer.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/TitleLine.h"
#include "playback/Transport.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <QTimer>

void MainTimerTick(PlaybackContext& pb) {
    // The player window, and with it this timer, exists before binding ends (registration
    // asks for its handle); until every companion object exists there is nothing to show.
    if (!pb.companion.complete())
        return;
    // First, so that this tick already shows a track the sound has gone on into.
    skipOnFailure([&] { pb.transport.FollowTheSound(); });
    ScrollTitle(pb);
    UpdateTimeDisplay(pb);
    UpdatePosbar(pb);
    // A failing read ends this tick; the next starts afresh.
    bool ended = false;
    if (!skipOnFailure([&] { ended = pb.transport.ended(); }))
        return;
    if (ended)
        pb.transport.TrackEnded();
}

namespace {
constexpr int TickMilliseconds = 200;
} // namespace

MainTimer::MainTimer(PlaybackContext& pb, QObject* parent)
    : QObject(parent), pb_(pb), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("MainTimer"));
    timer_->setObjectName(QStringLiteral("tmrScroller"));
    timer_->setInterval(TickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &MainTimer::tick);
    connect(&pb.transport, &Transport::stateChanged, this, &MainTimer::wake);
    connect(&pb.transport, &Transport::trackStarted, this, &MainTimer::wake);
    connect(&pb.skin, &SkinEngine::applied, this, &MainTimer::wake);
    // The entry count follows the playlist.
    const PlaylistModel& entries = pb.playlist.playlist.entries();
    for (auto change : {&PlaylistModel::rowsInserted, &PlaylistModel::rowsRemoved})
        connect(&entries, change, this, &MainTimer::wake);
    connect(&entries, &PlaylistModel::modelReset, this, &MainTimer::wake);
    connect(&entries, &PlaylistModel::layoutChanged, this, &MainTimer::wake);
    timer_->start();
}

void MainTimer::wake() {
    if (!held_ && !timer_->isActive())
        timer_->start();
}

void MainTimer::setHeld(bool held) {
    held_ = held;
    if (held)
        timer_->stop();
    else
        wake();
}

// A tick that finds the player at rest draws what rest shows (the program's name on the
// title line, the entry count) and is the last one. The tick that ends the last track is not
// such a tick: it drew the track's title before it stopped playback.
void MainTimer::tick() {
    const bool atRest = canRest();
    MainTimerTick(pb_);
    if (atRest && canRest())
        timer_->stop();
}

// Stopped, no track end waiting to be handled, no thumb held: nothing changes by itself.
bool MainTimer::canRest() const {
    if (!pb_.companion.complete() || pb_.transport.state() != PlayState::Stopped ||
        AnyThumbHeld(pb_))
        return false;
    bool ended = true;
    skipOnFailure([&] { ended = pb_.transport.ended(); });
    return !ended;
}
