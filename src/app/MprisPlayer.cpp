/*
 * Turns transport and playlist signals into announced property changes, and bus calls into player
 * commands. Signals lead to refresh, which queues one announceChanges; that compares the present
 * values with sent_ and passes on the differences. Track id and metadata are made once per start
 * and kept, while status, volume and the Can flags are read afresh. Position is not announced as
 * it advances; Seek and SetPosition report jumps with Seeked.
 */
#include "app/MprisPlayer.h"

#include "app/RemoteCommand.h"
#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Transport.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistModel.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr qlonglong MicrosecondsPerSecond = 1000000;
} // namespace

MprisPlayer::MprisPlayer(QObject& exported, PlaybackContext& pb,
                         std::function<void(const QVariantMap&)> announce)
    : QDBusAbstractAdaptor(&exported), pb_(pb), announce_(std::move(announce)),
      trackId_(noTrackId()), metadata_(noTrackMetadata()) {
    // A start with files may have begun to play before the player went on the bus.
    if (pb_.transport.state() != PlayState::Stopped)
        trackStarted(pb_.playlist.playlist.cursor().file);
    // Set after trackStarted, which clears the flag; otherwise resuming a track paused before this
    // point would count as a new start.
    paused_ = pb_.transport.state() == PlayState::Paused;
    // The baseline for later comparisons. The refresh that trackStarted may have queued announces
    // only what differs from this by then.
    sent_ = announced();

    Transport& transport = pb_.transport;
    connect(&transport, &Transport::trackStarted, this,
            [this](long, const QString& path) { trackStarted(path); });
    connect(&transport, &Transport::stateChanged, this, [this](PlayState state) {
        // trackStarted recognises a resume only while this flag is set, so it relies on the start
        // being reported before the change to Playing.
        paused_ = state == PlayState::Paused;
        refresh();
    });
    connect(&transport, &Transport::trackEnded, this, &MprisPlayer::refresh);
    PlaylistModel& list = pb_.playlist.playlist.entries();
    connect(&list, &PlaylistModel::modelReset, this, &MprisPlayer::refresh);
    connect(&list, &PlaylistModel::layoutChanged, this, &MprisPlayer::refresh);
    connect(&list, &PlaylistModel::rowsInserted, this, &MprisPlayer::refresh);
    connect(&list, &PlaylistModel::rowsRemoved, this, &MprisPlayer::refresh);
    // The selection decides canGoNext and canGoPrevious, so moving it can change them without any
    // change in the list.
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MprisPlayer::refresh);
    connect(&transport, &Transport::volumeChanged, this, &MprisPlayer::refresh);
}

MprisPlayer::~MprisPlayer() = default;

QString MprisPlayer::playbackStatus() const {
    switch (pb_.transport.state()) {
    case PlayState::Playing:
        return QStringLiteral("Playing");
    case PlayState::Paused:
        return QStringLiteral("Paused");
    case PlayState::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

double MprisPlayer::volume() const {
    // A transport volume of 75 is reported as 0.75.
    return pb_.transport.volume() / 100.0;
}

void MprisPlayer::setVolume(double volume) {
    // Kept to the thumb's range; the thumb follows the transport, and the volume is stored as
    // a thumb's release stores it.
    skipOnFailure([&] {
        // NaN would pass through the clamp, so anything not finite becomes 0, even positive
        // infinity. 1.7 becomes 1 and -0.2 becomes 0.
        const double fraction = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
        pb_.transport.setVolume(volumeAt(fraction));
        pb_.saveSettings();
    });
}

long MprisPlayer::currentSecond() const {
    // Stays 0 when the transport cannot give a position.
    long second = 0;
    skipOnFailure([&] { second = pb_.transport.position(); });
    return second;
}

qlonglong MprisPlayer::position() const {
    // Widened before multiplying, so the product is 64-bit even where long is not: second 3 gives
    // 3000000.
    return qlonglong(currentSecond()) * MicrosecondsPerSecond;
}

// Next and Previous look at the selection for their limits, as the transport does.
bool MprisPlayer::canGoNext() const {
    // Selection numbers count from 1: of three entries, 3 has no next and 1 has no previous.
    const PlaylistModel& list = pb_.playlist.playlist.entries();
    return list.selected() < list.count();
}

bool MprisPlayer::canGoPrevious() const {
    return pb_.playlist.playlist.entries().selected() > 1;
}

bool MprisPlayer::canPlay() const {
    return pb_.playlist.playlist.entries().count() > 0;
}

bool MprisPlayer::canSeek() const {
    return pb_.transport.state() != PlayState::Stopped;
}

void MprisPlayer::Play() {
    CarryOut(pb_.actions, RemoteCommand::Play);
}

void MprisPlayer::Pause() {
    CarryOut(pb_.actions, RemoteCommand::Pause);
}

void MprisPlayer::PlayPause() {
    CarryOut(pb_.actions, RemoteCommand::PlayPause);
}

void MprisPlayer::Stop() {
    CarryOut(pb_.actions, RemoteCommand::Stop);
}

void MprisPlayer::Next() {
    CarryOut(pb_.actions, RemoteCommand::Next);
}

void MprisPlayer::Previous() {
    CarryOut(pb_.actions, RemoteCommand::Previous);
}

void MprisPlayer::Seek(qlonglong Offset) {
    if (!canSeek())
        return;
    const long from = currentSecond();
    // Rounds to the nearest second, halves away from zero: 1500000 gives 2, -1500000 gives -2, and
    // 400000 gives 0, which does nothing.
    const long seconds = long(std::llround(double(Offset) / double(MicrosecondsPerSecond)));
    if (seconds == 0)
        return;
    pb_.transport.skip(seconds);
    // Seeked goes out only when the skip landed where asked: from 10 with 5 more, the position
    // must read 15.
    if (currentSecond() == from + seconds)
        emit Seeked(position());
}

void MprisPlayer::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    if (TrackId != trackId_ || Position < 0 || !canSeek())
        return;
    // Cuts off the fraction, unlike Seek: 2900000 gives second 2.
    const long second = long(Position / MicrosecondsPerSecond);
    if (!stopOnFailure([&] { pb_.transport.seekInTrack(second); }))
        return;
    if (currentSecond() == second)
        emit Seeked(position());
}

void MprisPlayer::trackStarted(const QString& path) {
    // The transport also reports a paused file that Play resumes: the same track goes on.
    const bool resumed = paused_ && path == playingPath_;
    // Cleared before the early return, so that a further start of the same file counts as new
    // unless it is paused again.
    paused_ = false;
    if (resumed)
        return;
    playingPath_ = path;
    // The counter gives each new start its own id, even for the same path, so a SetPosition meant
    // for an earlier run no longer matches.
    trackId_ = trackId(++starts_);
    long seconds = 0;
    skipOnFailure([&] { seconds = pb_.transport.duration(); });
    metadata_ = trackMetadata({.id = trackId_,
                               .path = path,
                               .title = pb_.playlist.playlist.cursor().title,
                               .seconds = seconds});
    refresh();
}

void MprisPlayer::refresh() {
    // A start emits several signals; they go out as one change.
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, &MprisPlayer::announceChanges);
}

void MprisPlayer::announceChanges() {
    // Cleared first, so that a change reported while this round is being announced queues another.
    refreshQueued_ = false;
    const QVariantMap now = announced();
    QVariantMap changed;
    // Walking the new map is enough, because announced always returns the same keys and none can
    // vanish.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (sent_.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    sent_ = now;
    if (!changed.isEmpty())
        announce_(changed);
}

// The keys must match the Q_PROPERTY names, by which clients know them. A property missing here is
// never announced, though it can still be read.
QVariantMap MprisPlayer::announced() const {
    return {{QStringLiteral("PlaybackStatus"), playbackStatus()},
            {QStringLiteral("Metadata"), metadata_},
            {QStringLiteral("Volume"), volume()},
            {QStringLiteral("CanGoNext"), canGoNext()},
            {QStringLiteral("CanGoPrevious"), canGoPrevious()},
            {QStringLiteral("CanPlay"), canPlay()},
            {QStringLiteral("CanPause"), canPause()},
            {QStringLiteral("CanSeek"), canSeek()}};
}
