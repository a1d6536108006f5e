/*
 * Changes the list and its selection, and keeps the scroller and the playback cursor in line with
 * them. Positions are 1-based throughout, with 0 for no selection. SelectTrack is the common step
 * behind adding and moving: it scrolls the view, selects, then calls SyncScroller. Failures end
 * inside each procedure, except that SelectTrack throws on a bad position and so stops its caller.
 */
#include "playlist/PlaylistCursor.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "playlist/TrackTags.h"
#include "skin/Scroller.h"
#include "windows/PlaylistWindow.h"

#include <algorithm>

void AddFile(PlaylistContext& pl, const QString& path, const QString& name, bool selectIt,
             bool playIt) {
    if (path.isEmpty())
        return;
    stopOnFailure([&] {
        // Only the last "." cuts the name: "Live.Set.mp3" gives the title "Live.Set".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            throw StepFailed();
        PlaylistModel& list = pl.playlist.entries();
        QString title = pl.options.tagTitles ? tagTitle(readTrackTags(path)) : QString();
        list.append(title.isEmpty() ? name.left(dot) : title, QString(), QString());
        const int added = list.count();
        QString file = path;
        list.setLengthText(added, need(pl.companion.oMP3Info).gettime(file, true));
        list.setPath(added, path);
        if (selectIt)
            SelectTrack(pl, list.count());
        if (playIt)
            pl.playSelected(true);
    });
}

void TakeSelectedTrack(PlaylistContext& pl, bool withTitle) {
    skipOnFailure([&] {
        const PlaylistModel& list = pl.playlist.entries();
        const int position = list.selected();
        if (position == 0)
            return;
        pl.playlist.cursor().file = list.path(position);
        if (withTitle)
            pl.playlist.cursor().title = list.title(position);
    });
}

void SelectTrack(PlaylistContext& pl, long index) {
    PlaylistModel& list = pl.playlist.entries();
    if (list.count() == 0)
        return;
    // Checked while still a long, so that the narrowing to int below cannot alter the value.
    if (index < 1 || index > list.count())
        throw StepFailed();
    const int position = int(index);
    // The model's rows count from 0: position 3 is row 2.
    if (pl.window)
        pl.window->listView()->scrollTo(list.index(position - 1, 0));
    list.select(position);
    SyncScroller(pl);
}

void SyncScroller(PlaylistContext& pl) {
    const PlaylistModel& list = pl.playlist.entries();
    if (!pl.window)
        return;
    SkinScroller& scroller = *pl.window->scroller();
    // A failing scroller ends only this block, so the caller's selection stands and its next steps
    // still run.
    skipOnFailure([&] {
        scroller.setMax(list.count());
        if (list.count() == 0)
            scroller.setValue(0);
        else if (list.selected() > 0)
            scroller.setValue(list.selected());
    });
}

void RemoveSelected(PlaylistContext& pl) {
    stopOnFailure([&] {
        PlaylistModel& list = pl.playlist.entries();
        if (list.count() == 0 || list.selected() == 0)
            return;
        // Kept before the removal, as the new selection is worked out from it: removing 2 of 5
        // selects 2 of the remaining 4, removing 5 of 5 selects 4.
        const int removed = list.selected();
        list.remove(removed);
        // The entry that moved up into its place (or the new last one) is selected, so that
        // Delete can go on removing.
        if (list.count() > 0)
            list.select(std::min(removed, list.count()));
        SyncScroller(pl);
    });
}

void MoveEntry(PlaylistContext& pl, int from, int to) {
    stopOnFailure([&] {
        PlaylistModel& list = pl.playlist.entries();
        // The model's moved signal makes Playlist shift the cursor's track.
        list.move(from, to);
        SelectTrack(pl, to);
        SaveAutomaticPlaylist(pl);
    });
}
