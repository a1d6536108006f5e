/*
 * Lists a folder's audio files by name and hands their full paths to AddFiles, then moves the
 * selection.
 */
#include "playlist/FolderScan.h"

#include "companion/FailurePolicy.h"
#include "companion/FileTypes.h"
#include "playlist/FileAdding.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"

#include <QDir>

QStringList audioFilesIn(const QString& folder) {
    static const QStringList pattern = audioNamePatterns();
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(pattern, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void AddFolder(PlaylistContext& pl, const QString& folder) {
    const QStringList names = audioFilesIn(folder);
    if (names.isEmpty()) {
        pl.enablePlayerWindows(true);
        return;
    }
    stopOnFailure([&] {
        const QDir dir(folder);
        QStringList paths;
        for (const QString& name : names)
            paths << dir.filePath(name);
        // AddFiles returns the first new position, or 0 for none, which leaves the selection
        // alone; five files added to three entries return 4 and select 8.
        if (AddFiles(pl, paths) > 0)
            SelectTrack(pl, pl.playlist.entries().count());
    });
}
