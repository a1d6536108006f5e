#include "playlist/FolderScan.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"

#include <QDir>

QStringList audioFilesIn(const QString& folder) {
    static const QStringList pattern = {QStringLiteral("*.mp3"), QStringLiteral("*.wav"),
                                        QStringLiteral("*.mid"), QStringLiteral("*.midi"),
                                        QStringLiteral("*.wma")};
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(pattern, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void AddFolder(PlayerApp& app, const QString& folder) {
    const QStringList names = audioFilesIn(folder);
    if (names.isEmpty()) {
        app.EnablePlayerWindows(true);
        return;
    }
    stopOnFailure([&] {
        if (!app.companion.oMP3Info)
            throw StepFailed();
        PlaylistModel& list = app.playlist().entries();
        const QDir dir(folder);
        {
            PlaylistModel::Batch batch(list);
            for (const QString& name : names) {
                QString path = dir.filePath(name);
                list.append(name.left(name.lastIndexOf(QLatin1Char('.'))), QString(), QString());
                list.setLengthText(list.count(), app.companion.oMP3Info->gettime(path, true));
                list.setPath(list.count(), path);
            }
        }
        SelectTrack(app, list.count());
    });
}
