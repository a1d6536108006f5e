#include "playlist/PlaylistFiles.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFileReader.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "windows/PlaylistWindow.h"

#include <QDir>

namespace {

PlaylistFileReader readerFor(PlaylistContext& pl) {
    return PlaylistFileReader(
        [&pl](const QString& seconds) { return need(pl.companion.oFiles).gettime(seconds); },
        [&pl](const QString& path) {
            QString file = path;
            return need(pl.companion.oMP3Info).gettime(file, true);
        });
}

// The reader selects the first entry of a whole read; here it is also scrolled to and the
// scroller brought to it.
template <class Read> void readPlaylist(PlaylistContext& pl, Read read) {
    stopOnFailure([&] {
        bool whole = false;
        {
            PlaylistModel::Batch batch(pl.playlist.entries());
            whole = read(readerFor(pl), pl.playlist.entries());
        }
        if (whole)
            SelectTrack(pl, 1);
    });
}

} // namespace

void ReadM3U(PlaylistContext& pl, const QString& path) {
    readPlaylist(pl, [&](const PlaylistFileReader& reader, PlaylistModel& list) {
        return reader.readM3U(path, list);
    });
}

void ReadPLS(PlaylistContext& pl, const QString& path) {
    readPlaylist(pl, [&](const PlaylistFileReader& reader, PlaylistModel& list) {
        return reader.readPLS(path, list);
    });
}

bool isPlaylistExtension(const QString& extension) {
    return extension == QLatin1String("m3u") || extension == QLatin1String("m3u8") ||
           extension == QLatin1String("pls");
}

void LoadPlaylist(PlaylistContext& pl, const QString& path, bool autoPlay) {
    if (path.isEmpty())
        return;
    stopOnFailure([&] {
        QString file = path;
        const QString extension = need(pl.companion.oList).getext(file);
        if (extension == QLatin1String("m3u") || extension == QLatin1String("m3u8"))
            ReadM3U(pl, path);
        else if (extension == QLatin1String("pls"))
            ReadPLS(pl, path);
        if (autoPlay)
            SortAndPlay(pl, pl.options.OptSort);
    });
}

void SortAndPlay(PlaylistContext& pl, bool sortFirst) {
    stopOnFailure([&] {
        if (sortFirst)
            SortAscending(pl);
        pl.playSelected(true);
    });
}

QString automaticPlaylistPath(const PlaylistContext& pl) {
    return QDir(pl.dataFolder).filePath(QStringLiteral("Default.m3u"));
}

void SaveAutomaticPlaylist(PlaylistContext& pl) {
    QDir().mkpath(pl.dataFolder);
    need(pl.companion.oList).saveM3U(automaticPlaylistPath(pl), pl.playlist.entries());
}

void NewPlaylist(PlaylistContext& pl) {
    pl.playlist.entries().clear();
    stopOnFailure([&] {
        SyncScroller(pl);
        SaveAutomaticPlaylist(pl);
    });
}
