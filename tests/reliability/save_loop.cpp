// Saves one file over and over, two versions in turn, until it is killed: the crash-safe
// saves test kills it at random moments and then looks at what is on disk. It saves through
// the program's own writers: the automatic playlist, a playlist saved as M3U or PLS, or the
// ID3v1 tag of an MP3 file.
//
// Usage: reliability_save_loop automatic|m3u|pls|tag <file>
// Before the loop it writes each version of a playlist once, completely, to <file>.0 and
// <file>.1, saves <file> once and prints "ready <microseconds of that save>". A tag's two
// versions have the titles "Version 0 of the title" and "Version 1 of the title". For the
// automatic playlist <file> must be named Default.m3u.
#include "Id3Tag.h"
#include "PlaylistOps.h"
#include "playlist/Playlist.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A playlist large enough that one save takes a while.
void fill(PlaylistModel& list, int version) {
    const PlaylistModel::Batch batch(list);
    const int count = version == 0 ? 3000 : 2000;
    for (int i = 1; i <= count; ++i) {
        list.append(QStringLiteral("Version %1, song %2 — Ünïcödé").arg(version).arg(i),
                    QStringLiteral("3:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                    QStringLiteral("/music/version %1/song %2.mp3").arg(version).arg(i));
    }
}

QString titleOf(int version) {
    return QStringLiteral("Version %1 of the title").arg(version);
}

// Saves version 0 or 1 at a path.
using Save = std::function<void(const QString& path, int version)>;

struct Savers {
    Save reference; // a complete copy of each version, to compare with
    Save target;    // the save under test
};

Savers playlistSavers(const QString& kind) {
    auto ops = std::make_shared<PlaylistOps>();
    auto versions = std::make_shared<std::array<Playlist, 2>>();
    fill((*versions)[0].entries(), 0);
    fill((*versions)[1].entries(), 1);
    const long filterIndex = kind == QLatin1String("pls") ? 2 : 1;
    const Save saveList = [ops, versions, filterIndex](const QString& path, int version) {
        ops->saveList(path, filterIndex, (*versions)[version].entries());
    };
    if (kind != QLatin1String("automatic"))
        return {saveList, saveList};
    // The procedure the program runs after every change of the list; it always writes
    // Default.m3u in the data folder.
    auto companion = std::make_shared<Companion>();
    companion->oList = std::make_unique<PlaylistOps>();
    auto options = std::make_shared<Options>();
    const Save automatic = [companion, options, versions](const QString& path, int version) {
        PlaylistContext pl{(*versions)[version],           *companion, *options, nullptr,
                           QFileInfo(path).absolutePath(), {},         {}};
        SaveAutomaticPlaylist(pl);
    };
    return {saveList, automatic};
}

Savers tagSavers() {
    auto tag = std::make_shared<Id3Tag>();
    const Save save = [tag](const QString& path, int version) {
        tag->setTitle(titleOf(version));
        tag->setArtist(QStringLiteral("Zunovo"));
        const QString status = tag->writetag(path);
        if (status != QLatin1String("ID3v1 tag saved."))
            qFatal("%s", qPrintable(status));
    };
    return {{}, save};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    const QString kind = arguments.at(1);
    const QString path = arguments.at(2);
    const Savers savers = kind == QLatin1String("tag") ? tagSavers() : playlistSavers(kind);
    for (int version = 0; version < 2 && savers.reference; ++version)
        savers.reference(path + QLatin1Char('.') + QString::number(version), version);
    QElapsedTimer clock;
    clock.start();
    savers.target(path, 0);
    std::printf("ready %lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    std::fflush(stdout);
    for (int version = 1;; version ^= 1)
        savers.target(path, version);
}
