// The playlist: its entries, which the playlist window's list view shows, and the cursor of
// playback. It is made before the windows and outlives them; the window only shows it.
#pragma once

#include "playlist/PlaylistModel.h"

#include <QString>

// Where playback stands in the playlist.
struct PlaybackCursor {
    // The path that Play opens and the title the title line shows, both taken from the
    // selected entry.
    QString file;
    QString title;
    // The 1-based position of the entry last started; 0 before the first.
    long track = 0;
};

class Playlist {
public:
    Playlist() {
        // The track is a position: a moved entry takes it along, so that what plays after
        // the entry is what now stands after it. Sorting and shuffling leave it as it is.
        QObject::connect(&entries_, &PlaylistModel::moved, &entries_, [this](int from, int to) {
            cursor_.track = positionAfterMove(int(cursor_.track), from, to);
        });
    }

    PlaylistModel& entries() { return entries_; }
    const PlaylistModel& entries() const { return entries_; }
    PlaybackCursor& cursor() { return cursor_; }
    const PlaybackCursor& cursor() const { return cursor_; }

private:
    PlaylistModel entries_;
    PlaybackCursor cursor_;
};
