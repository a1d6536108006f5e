#include "playlist/PlaylistCursor.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/Transport.h"
#include "playlist/PlaylistModel.h"
#include "skin/Scroller.h"
#include "windows/PlaylistWindow.h"

#include <algorithm>

void AddFile(PlayerApp& app, const QString& path, const QString& name, bool selectIt, bool playIt) {
    if (path.isEmpty())
        return;
    stopOnFailure([&] {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            throw StepFailed();
        PlaylistModel& list = app.playlist().entries();
        list.append(name.left(dot), QString(), QString());
        const int added = list.count();
        QString file = path;
        list.setLengthText(added, need(app.companion.oMP3Info).gettime(file, true));
        list.setPath(added, path);
        if (selectIt)
            SelectTrack(app, list.count());
        if (playIt)
            PlaySelected(app, true);
    });
}

void TakeSelectedTrack(PlayerApp& app, bool withTitle) {
    skipOnFailure([&] {
        const PlaylistModel& list = app.playlist().entries();
        const int position = list.selected();
        if (position == 0)
            return;
        app.playlist().cursor().file = list.path(position);
        if (withTitle)
            app.playlist().cursor().title = list.title(position);
    });
}

void SelectTrack(PlayerApp& app, long index) {
    PlaylistModel& list = app.playlist().entries();
    if (list.count() == 0)
        return;
    if (index < 1 || index > list.count())
        throw StepFailed();
    const int position = int(index);
    app.frmPl().l()->scrollTo(list.index(position - 1, 0));
    list.select(position);
    SyncScroller(app);
}

void SyncScroller(PlayerApp& app) {
    const PlaylistModel& list = app.playlist().entries();
    ctlScroller& scroller = *app.frmPl().Scroller();
    skipOnFailure([&] {
        scroller.setMax(list.count());
        if (list.count() == 0)
            scroller.setValue(0);
        else if (list.selected() > 0)
            scroller.setValue(list.selected());
    });
}

void RemoveSelected(PlayerApp& app) {
    stopOnFailure([&] {
        PlaylistModel& list = app.playlist().entries();
        if (list.count() == 0 || list.selected() == 0)
            return;
        const int removed = list.selected();
        list.remove(removed);
        // The entry that moved up into its place (or the new last one) is selected, so that
        // Delete can go on removing.
        if (list.count() > 0)
            list.select(std::min(removed, list.count()));
        SyncScroller(app);
    });
}
