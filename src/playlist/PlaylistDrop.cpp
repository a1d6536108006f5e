#include "playlist/PlaylistDrop.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"

void DropFiles(PlayerApp& app, const QStringList& paths) {
    stopOnFailure([&] {
        if (!app.companion.oList)
            throw StepFailed();
        for (const QString& path : paths) {
            QString file = path;
            if (isPlaylistExtension(app.companion.oList->getext(file))) {
                LoadPlaylist(app, path, false);
                break;
            }
            AddFile(app, path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), false, false);
        }
        SelectTrack(app, app.playlist().entries().count());
        SaveAutomaticPlaylist(app);
    });
}
