#include "playlist/PlaylistFiles.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFileReader.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"

#include <QDir>

namespace {

PlaylistFileReader readerFor(PlayerApp& app) {
    return PlaylistFileReader(
        [&app](const QString& seconds) { return need(app.companion.oFiles).gettime(seconds); },
        [&app](const QString& path) {
            QString file = path;
            return need(app.companion.oMP3Info).gettime(file, true);
        });
}

// The reader selects the first entry of a whole read; here it is also scrolled to and the
// scroller brought to it.
template <class Read> void readPlaylist(PlayerApp& app, Read read) {
    stopOnFailure([&] {
        bool whole = false;
        {
            PlaylistModel::Batch batch(app.playlist().entries());
            whole = read(readerFor(app), app.playlist().entries());
        }
        if (whole)
            SelectTrack(app, 1);
    });
}

} // namespace

void ReadM3U(PlayerApp& app, const QString& path) {
    readPlaylist(app, [&](const PlaylistFileReader& reader, PlaylistModel& list) {
        return reader.readM3U(path, list);
    });
}

void ReadPLS(PlayerApp& app, const QString& path) {
    readPlaylist(app, [&](const PlaylistFileReader& reader, PlaylistModel& list) {
        return reader.readPLS(path, list);
    });
}

bool isPlaylistExtension(const QString& extension) {
    return extension == QLatin1String("m3u") || extension == QLatin1String("m3u8") ||
           extension == QLatin1String("pls");
}

void LoadPlaylist(PlayerApp& app, const QString& path, bool autoPlay) {
    if (path.isEmpty())
        return;
    stopOnFailure([&] {
        QString file = path;
        const QString extension = need(app.companion.oList).getext(file);
        if (extension == QLatin1String("m3u") || extension == QLatin1String("m3u8"))
            ReadM3U(app, path);
        else if (extension == QLatin1String("pls"))
            ReadPLS(app, path);
        if (autoPlay)
            SortAndPlay(app, app.options.OptSort);
    });
}

void SortAndPlay(PlayerApp& app, bool sortFirst) {
    stopOnFailure([&] {
        if (sortFirst)
            SortAscending(app);
        PlaySelected(app, true);
    });
}

QString automaticPlaylistPath(const PlayerApp& app) {
    return QDir(app.dataFolder()).filePath(QStringLiteral("Default.m3u"));
}

void SaveAutomaticPlaylist(PlayerApp& app) {
    QDir().mkpath(app.dataFolder());
    need(app.companion.oList).saveM3U(automaticPlaylistPath(app), app.playlist().entries());
}
