#include "playback/Transport.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "companion/PlayState.h"
#include "playback/Seeking.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"
#include "skin/StreamInfo.h"
#include "windows/PlayerWindow.h"

#include <QFileInfo>

#include <optional>

namespace {
// Selects entry `index` and plays it; a position outside the list ends it. Returns whether it
// started.
bool selectAndPlay(PlayerApp& app, long index) {
    SelectTrack(app.playlistContext(), index);
    return PlaySelected(app, true);
}

// One step of the end-of-track rules from CurrentTrack. Returns whether an entry started;
// nothing when the rules stop playback.
std::optional<bool> startFollowingEntry(PlayerApp& app, long count) {
    if (app.options.OptRand)
        return PickAndPlay(app, true);
    const long track = app.playlist().cursor().track;
    if (track < count)
        return selectAndPlay(app, track + 1);
    if (app.options.OptLoop)
        return selectAndPlay(app, 1);
    return std::nullopt;
}
} // namespace

bool PlaySelected(PlayerApp& app, bool withTitle) {
    bool started = false;
    stopOnFailure([&] {
        TakeSelectedTrack(app.playlistContext(), withTitle);
        started = PlayCurrent(app);
    });
    return started;
}

bool PlayCurrent(PlayerApp& app) {
    bool started = false;
    stopOnFailure([&] {
        const int selected = app.playlist().entries().selected();
        if (selected < 1)
            return;
        PlaybackCursor& cursor = app.playlist().cursor();
        cursor.track = selected;
        if (cursor.file.isEmpty() || !QFileInfo::exists(cursor.file))
            return;
        clsMCI& mci = *app.companion.oMCI;
        // A paused file resumes: the engine keeps it while its name stays.
        if (playStateOf(mci) != PlayState::Paused)
            mci.setFileName(cursor.file);
        mci.Play();
        started = true;
        ShowTrackInfo(app, cursor.file);
        ShowPlayIndicators(app, true);
        ShowPlayState(app, QStringLiteral("played"));
    });
    return started;
}

void StopPlayback(PlayerApp& app) {
    stopOnFailure([&] {
        PlaceThumb(*app.frmMn().picMSli(), app.playback.MSliLeft, sliders::PosTrackLeft);
        app.companion.oMCI->StopT();
        ShowPlayIndicators(app, false);
        ShowPlayState(app, QStringLiteral("stopped"));
        app.skin.player().PaintPosThumb();
        app.playlist().cursor().file.clear();
    });
}

void PauseResume(PlayerApp& app) {
    stopOnFailure([&] {
        clsMCI& mci = *app.companion.oMCI;
        if (playStateOf(mci) == PlayState::Playing) {
            mci.Pause();
            ShowPlayState(app, QStringLiteral("paused"));
        } else {
            mci.Play();
            ShowPlayState(app, QStringLiteral("resumed"));
        }
    });
}

void PlayNext(PlayerApp& app) {
    stopOnFailure([&] {
        const PlaylistModel& list = app.playlist().entries();
        if (list.selected() >= list.count())
            return;
        selectAndPlay(app, app.playlist().cursor().track + 1);
    });
}

void PlayPrevious(PlayerApp& app) {
    stopOnFailure([&] {
        if (app.playlist().entries().selected() <= 1)
            return;
        selectAndPlay(app, app.playlist().cursor().track - 1);
    });
}

void TrackEnded(PlayerApp& app) {
    long n = 0;
    skipOnFailure([&] { n = app.playlist().entries().count(); });
    // One entry starts per track end: the following one, or after the last entry the first
    // with repeat on; without repeat the list has been played and playback stops. An entry
    // that does not start (missing or undecodable) counts as ended at once; after as many
    // of those as the list has entries there is nothing to play, and playback stops rather
    // than going round for ever.
    for (long tried = 0; tried < n; ++tried) {
        std::optional<bool> started;
        skipOnFailure([&] { started = startFollowingEntry(app, n); });
        if (!started)
            break;
        if (*started)
            return;
    }
    StopPlayback(app);
}

bool PickAndPlay(PlayerApp& app, bool shuffle) {
    bool started = false;
    stopOnFailure([&] {
        long& track = app.playlist().cursor().track;
        if (shuffle)
            track = app.companion.oList->random(1, app.playlist().entries().count(), track);
        started = selectAndPlay(app, track);
    });
    return started;
}

void ShowPlayIndicators(PlayerApp& app, bool visible) {
    PlayerWindow& main = app.frmMn();
    for (QWidget* indicator :
         {main.A(), main.B(), main.C(), main.D(), main.Bit(), main.Hrz(), main.picMSli()})
        indicator->setVisible(visible);
}

void ShowPlayState(PlayerApp& app, const QString& word) {
    QAction& pause = app.playback.mnuTPa;
    if (word == QLatin1String("paused")) {
        pause.setText(QStringLiteral("&Resume"));
    } else if (word == QLatin1String("resumed")) {
        pause.setText(QStringLiteral("Pa&use"));
    } else if (word == QLatin1String("played")) {
        pause.setEnabled(true);
        pause.setText(QStringLiteral("Pa&use"));
    } else if (word == QLatin1String("stopped")) {
        pause.setText(QStringLiteral("Pa&use"));
        pause.setEnabled(false);
        stopOnFailure([&] {
            PlayerWindow& main = app.frmMn();
            app.skin.DrawSkinText(*main.Bit(), QStringLiteral("0"));
            app.skin.DrawSkinText(*main.Hrz(), QStringLiteral("0"));
            app.skin.player().ShowNoChannel();
        });
    }
}

void ShowTrackInfo(PlayerApp& app, const QString& path) {
    stopOnFailure([&] {
        app.skin.ShowStreamInfo(readStreamInfo(*app.companion.oMP3Info, *app.companion.oMCI, path));
    });
}
