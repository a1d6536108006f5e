/*
 * Loads playlist files into the list and writes the list out again. LoadPlaylist picks the format
 * by extension; ReadM3U and ReadPLS both go through readPlaylist, which fills the list and, after
 * a whole read, selects its first entry. SavePlaylist and SaveAutomaticPlaylist pass the list to
 * the companion's writer, which returns how many entries it left out: the first tells the user in
 * a box, the second writes to the log.
 */
#include "playlist/PlaylistFiles.h"

#include "companion/FailurePolicy.h"
#include "companion/ListAdapter.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFileReader.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "windows/PlaylistWindow.h"

#include <QDir>
#include <QMessageBox>

namespace {

// The first callback formats seconds stored in the playlist file, the second measures the media
// file itself. Both keep a reference to the context, so the reader must not outlive it.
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
            // The inner block ends the batch before SelectTrack runs, so that scrolling and
            // selecting work on the finished list.
            PlaylistModel::Batch batch(pl.playlist.entries());
            whole = read(readerFor(pl), pl.playlist.entries());
        }
        if (whole)
            SelectTrack(pl, 1);
    });
}

// Why the saved file lacks some of the playlist's entries.
void tellEntriesLeftOut(const PlaylistContext& pl, QWidget* owner, const QString& path,
                        long leftOut) {
    const QString count = leftOut == 1 ? QStringLiteral("1 entry was")
                                       : QStringLiteral("%1 entries were").arg(leftOut);
    // Both texts go into one arg call: a path that itself holds "%1" is then not taken for a
    // placeholder.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save playlist..."),
                    QStringLiteral("%1 left out of \"%2\": a playlist file cannot hold a path "
                                   "with a line break.")
                        .arg(count, path),
                    QMessageBox::Ok, owner);
    // With the player always on top, a plain box could open behind its windows.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, pl.options.alwaysOnTop);
    box.exec();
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

// The match is exact: lower case and without the dot.
bool isPlaylistExtension(const QString& extension) {
    return extension == QLatin1String("m3u") || extension == QLatin1String("m3u8") ||
           extension == QLatin1String("pls");
}

void LoadPlaylist(PlaylistContext& pl, const QString& path, bool autoPlay) {
    if (path.isEmpty())
        return;
    stopOnFailure([&] {
        const QString extension = ListAdapter(need(pl.companion.oList)).extension(path);
        if (extension == QLatin1String("m3u") || extension == QLatin1String("m3u8"))
            ReadM3U(pl, path);
        else if (extension == QLatin1String("pls"))
            ReadPLS(pl, path);
        if (autoPlay)
            SortAndPlay(pl, pl.options.sortOnLoad);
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

bool SavePlaylist(PlaylistContext& pl, const QString& path, long filterIndex, QWidget* owner) {
    // Stays 0 when saving throws, so a failed save brings no message about left-out entries as
    // well. The result tells only whether the file was written: it is true even if some entries
    // are missing from it.
    long leftOut = 0;
    const bool saved = warnOnFailure("save the playlist", path, [&] {
        leftOut = need(pl.companion.oList).saveList(path, filterIndex, pl.playlist.entries());
    });
    if (leftOut > 0)
        tellEntriesLeftOut(pl, owner, path, leftOut);
    return saved;
}

bool SaveAutomaticPlaylist(PlaylistContext& pl) {
    // The folder may not exist yet; mkpath also makes its parents and does nothing harmful when it
    // is there.
    QDir().mkpath(pl.dataFolder);
    const QString path = automaticPlaylistPath(pl);
    long leftOut = 0;
    const bool saved = warnOnFailure("save the playlist", path, [&] {
        leftOut = need(pl.companion.oList).saveM3U(path, pl.playlist.entries());
    });
    if (leftOut > 0)
        qCWarning(lcFailure, "%ld entries with a line break in their path left out of %s", leftOut,
                  qUtf8Printable(path));
    return saved;
}

void NewPlaylist(PlaylistContext& pl) {
    pl.playlist.entries().clear();
    // With the list already empty, SyncScroller sets Max and Value to 0, and the save overwrites
    // the automatic playlist's old entries.
    stopOnFailure([&] {
        SyncScroller(pl);
        SaveAutomaticPlaylist(pl);
    });
}
