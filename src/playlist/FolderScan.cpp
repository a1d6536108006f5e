#include "playlist/FolderScan.h"

#include "companion/FailurePolicy.h"
#include "companion/FileTypes.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlaylistWindow.h"

#include <QDir>

QStringList audioFilesIn(const QString& folder) {
    static const QStringList pattern = audioNamePatterns();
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
        clsMP3info& info = need(pl.companion.oMP3Info);
        PlaylistModel& list = pl.playlist.entries();
        const QDir dir(folder);
        {
            PlaylistModel::Batch batch(list);
            for (const QString& name : names) {
                QString path = dir.filePath(name);
                list.append(name.left(name.lastIndexOf(QLatin1Char('.'))), QString(), QString());
                list.setLengthText(list.count(), info.gettime(path, true));
                list.setPath(list.count(), path);
            }
        }
        SelectTrack(pl, list.count());
    });
}
