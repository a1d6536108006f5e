#include "playback/Transport.h"

#include "companion/CompanionObjects.h"
#include "companion/FailurePolicy.h"
#include "companion/Options.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"

#include <QFileInfo>

namespace {
// A file the user asked for that does not play: a warning that names it.
void warnNotPlayed(const QString& path, const char* reason) {
    qCWarning(lcFailure, "Not played: %s (%s)", qUtf8Printable(path), reason);
}

// Opens `path` in the engine and plays it. When the engine cannot open it, what plays goes on
// and the engine keeps that file's name, so that a paused track still resumes; returns false.
bool openAndPlay(clsMCI& mci, const QString& path) {
    const QString playing = mci.FileName();
    mci.setFileName(path);
    try {
        mci.Play();
        return true;
    } catch (const CompanionError& error) {
        mci.setFileName(playing);
        warnNotPlayed(path, error.what());
        return false;
    }
}
} // namespace

Transport::Transport(PlaylistContext& playlist, Companion& companion, const Options& options)
    : playlist_(playlist), companion_(companion), options_(options) {}

PlayState Transport::state() const {
    return companion_.oMCI ? playStateOf(*companion_.oMCI) : PlayState::Stopped;
}

// Selects entry `index` and plays it; a position outside the list ends it. Returns whether it
// started.
bool Transport::selectAndPlay(long index) {
    SelectTrack(playlist_, index);
    return PlaySelected(true);
}

std::optional<bool> Transport::startFollowingEntry(long count) {
    if (options_.OptRand)
        return PickAndPlay(true);
    const long track = playlist_.playlist.cursor().track;
    if (track < count)
        return selectAndPlay(track + 1);
    if (options_.OptLoop)
        return selectAndPlay(1);
    return std::nullopt;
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
    bool started = false;
    stopOnFailure([&] {
        const int selected = playlist_.playlist.entries().selected();
        if (selected < 1)
            return;
        PlaybackCursor& cursor = playlist_.playlist.cursor();
        cursor.track = selected;
        if (cursor.file.isEmpty())
            return;
        if (!QFileInfo::exists(cursor.file)) {
            warnNotPlayed(cursor.file, "the file does not exist");
            return;
        }
        clsMCI& mci = need(companion_.oMCI);
        // A paused file resumes: the engine keeps it while its name stays.
        if (playStateOf(mci) == PlayState::Paused)
            mci.Play();
        else if (!openAndPlay(mci, cursor.file))
            return;
        started = true;
        emit trackStarted(cursor.track, cursor.file);
        emit stateChanged(PlayState::Playing);
    });
    return started;
}

void Transport::StopPlayback() {
    stopOnFailure([&] {
        need(companion_.oMCI).StopT();
        emit stateChanged(PlayState::Stopped);
        playlist_.playlist.cursor().file.clear();
    });
}

void Transport::PauseResume() {
    stopOnFailure([&] {
        clsMCI& mci = need(companion_.oMCI);
        if (playStateOf(mci) == PlayState::Playing) {
            mci.Pause();
            emit stateChanged(PlayState::Paused);
        } else {
            mci.Play();
            emit stateChanged(PlayState::Playing);
        }
    });
}

void Transport::PlayNext() {
    stopOnFailure([&] {
        const PlaylistModel& list = playlist_.playlist.entries();
        if (list.selected() >= list.count())
            return;
        selectAndPlay(playlist_.playlist.cursor().track + 1);
    });
}

void Transport::PlayPrevious() {
    stopOnFailure([&] {
        if (playlist_.playlist.entries().selected() <= 1)
            return;
        selectAndPlay(playlist_.playlist.cursor().track - 1);
    });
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
    if (!started)
        StopPlayback();
    emit trackEnded();
}

bool Transport::PickAndPlay(bool shuffle) {
    bool started = false;
    stopOnFailure([&] {
        long& track = playlist_.playlist.cursor().track;
        if (shuffle)
            track = need(companion_.oList).random(1, playlist_.playlist.entries().count(), track);
        started = selectAndPlay(track);
    });
    return started;
}
