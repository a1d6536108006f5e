#include "playlist/PlaylistDrop.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlaylistWindow.h"

void DropFiles(PlaylistContext& pl, const QStringList& paths) {
    stopOnFailure([&] {
        clsList& list = need(pl.companion.oList);
        for (const QString& path : paths) {
            QString file = path;
            if (isPlaylistExtension(list.getext(file))) {
                LoadPlaylist(pl, path, false);
                break;
            }
            AddFile(pl, path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), false, false);
        }
        SelectTrack(pl, pl.playlist.entries().count());
        SaveAutomaticPlaylist(pl);
    });
}
