/*
 * Turns dropped paths into appended entries or a loaded playlist; each AddFile ends its own
 * failures, so one bad file does not stop the rest.
 */
#include "playlist/PlaylistDrop.h"

#include "companion/FailurePolicy.h"
#include "companion/ListAdapter.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlaylistWindow.h"

void DropFiles(PlaylistContext& pl, const QStringList& paths) {
    stopOnFailure([&] {
        const ListAdapter list(need(pl.companion.oList));
        for (const QString& path : paths) {
            if (isPlaylistExtension(list.extension(path))) {
                LoadPlaylist(pl, path, false);
                break;
            }
            // Without a "/" lastIndexOf gives -1, so mid(0) keeps the whole path as the name.
            AddFile(pl, path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), false, false);
        }
        SelectTrack(pl, pl.playlist.entries().count());
        SaveAutomaticPlaylist(pl);
    });
}
