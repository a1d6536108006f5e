#include "playback/Transport.h"

#include "companion/CompanionObjects.h"
#include "companion/FailurePolicy.h"
#include "companion/Options.h"
#include "playback/FollowingEntry.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"

#include <QFileInfo>

namespace {
// Opens `path` in the engine and plays it. When the engine cannot open it, what plays goes on
// and the engine keeps that file's name, so that a paused track still resumes; returns false.
bool openAndPlay(PlaybackEngine& engine, const QString& path) {
    try {
        engine.open(path);
        return true;
    } catch (const CompanionError& error) {
        failure::warn("play", path, error);
        return false;
    }
}
} // namespace

Transport::Transport(PlaylistContext& playlist, Companion& companion, const Options& options)
    : playlist_(playlist), companion_(companion), options_(options), engine_(companion.oMCI),
      chain_(playlist.playlist.entries(), companion, options, engine_) {
    // Any change of the list may change what follows; the next timer step looks again.
    const PlaylistModel& entries = playlist_.playlist.entries();
    const auto stale = [this] { chain_.markStale(); };
    connect(&entries, &PlaylistModel::rowsInserted, this, stale);
    connect(&entries, &PlaylistModel::rowsRemoved, this, stale);
    connect(&entries, &PlaylistModel::rowsMoved, this, stale);
    connect(&entries, &PlaylistModel::modelReset, this, stale);
    connect(&entries, &PlaylistModel::layoutChanged, this, stale);
    connect(&entries, &PlaylistModel::dataChanged, this, stale);
}

Transport::~Transport() {
    if (engine_.present())
        skipOnFailure([&] { engine_.stop(); });
}

PlayState Transport::state() const {
    return engine_.state();
}

long Transport::position() const {
    return engine_.position();
}

long Transport::duration() const {
    return engine_.duration();
}

bool Transport::ended() const {
    return engine_.ended();
}

StreamFacts Transport::streamFacts() const {
    return engine_.streamFacts();
}

QString Transport::heldFile() const {
    return engine_.fileName();
}

void Transport::seek(long second) {
    engine_.seek(second);
    chain_.broken();
}

void Transport::seekInTrack(long second) {
    if (engine_.state() == PlayState::Paused || second >= engine_.duration())
        return;
    engine_.seek(second);
    chain_.broken();
}

void Transport::skip(long seconds) {
    // A failing test is skipped and the next one decides.
    if (!engine_.present())
        return;
    long target = 0;
    skipOnFailure([&] { target = engine_.position() + seconds; });
    bool beyondEnd = false;
    skipOnFailure([&] { beyondEnd = target >= engine_.duration(); });
    if (beyondEnd || target <= 0)
        return;
    skipOnFailure([&] {
        engine_.seek(target);
        chain_.broken();
    });
}

void Transport::setVolume(int percent) {
    engine_.setVolume(percent);
    if (percent == volume_)
        return;
    volume_ = percent;
    emit volumeChanged(percent);
}

void Transport::setBalance(long balance) {
    engine_.setBalance(balance);
    if (balance == balance_)
        return;
    balance_ = balance;
    emit balanceChanged(balance);
}

void Transport::setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb) {
    equalizerToSend_ = EqualizerValues{on, preampDb, bandsDb};
    sendEqualizer();
}

void Transport::sendEqualizer() {
    if (!equalizerToSend_ || !engine_.present())
        return;
    const EqualizerValues values = *equalizerToSend_;
    engine_.setEqualizer(values.on, values.preampDb, values.bandsDb);
    equalizerToSend_.reset();
}

void Transport::setMuted(bool muted) {
    engine_.setMute(muted);
    if (muted == muted_)
        return;
    muted_ = muted;
    emit mutedChanged(muted);
}

// Selects entry `index` and plays it; a position outside the list ends it. Returns whether it
// started.
bool Transport::selectAndPlay(long index) {
    SelectTrack(playlist_, index);
    return PlaySelected(true);
}

std::optional<bool> Transport::startFollowingEntry(long count) {
    if (options_.shuffle)
        return PickAndPlay(true);
    const auto following =
        FollowingEntry(playlist_.playlist.cursor().track, count, options_.repeat);
    if (!following)
        return std::nullopt;
    return selectAndPlay(*following);
}

bool Transport::PlaySelected(bool withTitle) {
    // The title line shows the cursor's title: it names what plays until another file has
    // started. The track does change, so that the end-of-track rules step past the entry.
    PlaybackCursor& cursor = playlist_.playlist.cursor();
    const PlaybackCursor before = cursor;
    bool started = false;
    stopOnFailure([&] {
        TakeSelectedTrack(playlist_, withTitle);
        started = PlayCurrent();
    });
    if (!started) {
        cursor.file = before.file;
        cursor.title = before.title;
    }
    return started;
}

bool Transport::PlayFirstPlayable() {
    if (PlaySelected(true))
        return true;
    // Only the entries after the selected one, in order: a start neither draws nor wraps
    // round to entries that were there before it.
    const long count = playlist_.playlist.entries().count();
    for (long index = playlist_.playlist.entries().selected() + 1; index <= count; ++index) {
        bool started = false;
        skipOnFailure([&] { started = selectAndPlay(index); });
        if (started)
            return true;
    }
    return false;
}

bool Transport::PlayCurrent() {
    const int selected = playlist_.playlist.entries().selected();
    if (selected < 1)
        return false;
    PlaybackCursor& cursor = playlist_.playlist.cursor();
    cursor.track = selected;
    if (cursor.file.isEmpty())
        return false;
    if (!QFileInfo::exists(cursor.file)) {
        failure::warn("play", cursor.file, QStringLiteral("the file does not exist"));
        return false;
    }
    if (!engine_.present())
        return false; // not bound yet: nothing can play
    sendEqualizer();
    // A paused file resumes: the engine keeps it while its name stays.
    if (engine_.state() == PlayState::Paused) {
        engine_.play();
    } else {
        if (!openAndPlay(engine_, cursor.file))
            return false;
        chain_.broken();
    }
    emit trackStarted(cursor.track, cursor.file);
    emit stateChanged(PlayState::Playing);
    return true;
}

void Transport::StopPlayback() {
    engine_.stop();
    chain_.broken();
    emit stateChanged(PlayState::Stopped);
    playlist_.playlist.cursor().file.clear();
}

void Transport::PauseResume() {
    if (engine_.state() == PlayState::Playing) {
        engine_.pause();
        emit stateChanged(PlayState::Paused);
    } else {
        engine_.play();
        emit stateChanged(PlayState::Playing);
    }
}

void Transport::PlayNext() {
    const PlaylistModel& list = playlist_.playlist.entries();
    if (list.selected() >= list.count())
        return;
    selectAndPlay(playlist_.playlist.cursor().track + 1);
}

void Transport::PlayPrevious() {
    if (playlist_.playlist.entries().selected() <= 1)
        return;
    selectAndPlay(playlist_.playlist.cursor().track - 1);
}

void Transport::TrackEnded() {
    const long n = playlist_.playlist.entries().count();
    // One entry starts per track end: the following one, or after the last entry the first
    // with repeat on; without repeat the list has been played and playback stops. An entry
    // that does not start (missing or undecodable) counts as ended at once; after as many
    // of those as the list has entries there is nothing to play, and playback stops rather
    // than going round for ever.
    bool started = false;
    for (long tried = 0; tried < n && !started; ++tried) {
        std::optional<bool> step;
        skipOnFailure([&] { step = startFollowingEntry(n); });
        if (!step)
            break;
        started = *step;
    }
    // The end is announced even when the stop fails: the track has ended all the same.
    if (!started)
        skipOnFailure([&] { StopPlayback(); });
    emit trackEnded();
}

bool Transport::PickAndPlay(bool shuffle) {
    long& track = playlist_.playlist.cursor().track;
    if (shuffle)
        track = need(companion_.oList).random(1, playlist_.playlist.entries().count(), track);
    return selectAndPlay(track);
}

void Transport::FollowTheSound() {
    if (!engine_.present() || engine_.state() == PlayState::Stopped)
        return;
    if (const auto joined = chain_.takeJoin())
        joinHeard(*joined);
    chain_.keepTold(playlist_.playlist.cursor().track);
}

void Transport::joinHeard(const TrackChain::Entry& entry) {
    PlaybackCursor& cursor = playlist_.playlist.cursor();
    if (entry.track != 0) {
        SelectTrack(playlist_, entry.track);
        TakeSelectedTrack(playlist_, true);
        cursor.track = entry.track;
    }
    cursor.file = entry.path;
    emit trackStarted(cursor.track, entry.path);
    emit trackEnded();
}
