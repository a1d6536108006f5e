// A folder of 1,000 tagged MP3 files added by Add dir while the playlist window shows: the
// longest the user-interface thread goes between two paints of a window that asks to be
// painted again at once, and without an event-loop turn, beside yardsticks from the same run:
// the whole add, and reading the same tags one after another on one thread.
#include "app/PlayerApp.h"
#include "app/Startup.h"
#include "playlist/FolderScan.h"
#include "playlist/PlaylistModel.h"
#include "playlist/TrackTags.h"
#include "windows/PlaylistWindow.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int fileCount = 1000;

// One short MP3, copied and tagged `fileCount` times: "Artist n" and "Song n" in ID3v2.
bool makeTaggedFolder(const QString& folder) {
    const QString first = QDir(folder).filePath(QStringLiteral("source.mp3"));
    if (!bench::run("ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
                    "sine=frequency=440:duration=3 -c:a libmp3lame -id3v2_version 0 '" +
                    first.toStdString() + "'"))
        return false;
    for (int i = 0; i < fileCount; ++i) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1.mp3").arg(i, 4, 10, QChar('0')));
        if (!QFile::copy(first, path))
            return false;
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
        tag->setTitle(TagLib::String("Song " + std::to_string(i)));
        tag->setArtist(TagLib::String("Artist " + std::to_string(i % 37)));
        if (!file.save(TagLib::MPEG::File::ID3v2))
            return false;
    }
    return QFile::remove(first);
}

// Drops the files' pages from the page cache, so that each reading below starts from the disk
// as a folder not read for a while does.
void evictFromCache(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const int fd = ::open(QFile::encodeName(QDir(folder).filePath(name)).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

double millisecondsOf(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// A window that asks to be painted again each time it has been: the longest wait between two
// of its paints is the longest the windows could not have been drawn.
class PaintProbe : public QWidget {
public:
    // From now on; the wait since the last paint counts when `longestGap` is read.
    void restart() {
        longest_ = 0;
        paints_ = 0;
        sincePaint_.restart();
    }
    double longestGap() const { return std::max(longest_, millisecondsOf(sincePaint_)); }
    int paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (sincePaint_.isValid())
            longest_ = std::max(longest_, millisecondsOf(sincePaint_));
        sincePaint_.restart();
        ++paints_;
        update();
    }

private:
    QElapsedTimer sincePaint_;
    double longest_ = 0;
    int paints_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("music"));
    if (!QDir().mkpath(folder) || !makeTaggedFolder(folder)) {
        std::fprintf(stderr, "could not make the tagged files\n");
        return 1;
    }

    qputenv("XDG_CONFIG_HOME", QDir(root.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(root.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    const auto app = std::make_unique<PlayerApp>(QCoreApplication::applicationDirPath());
    if (!BindCompanion(app->settingsContext())) {
        std::fprintf(stderr, "could not bind the plugin\n");
        return 1;
    }
    app->playlistWindow().show();
    PaintProbe probe;
    probe.resize(64, 64);
    probe.show();
    qt.processEvents();

    // The yardstick: the same tags read one file after another, on this thread.
    evictFromCache(folder);
    QElapsedTimer clock;
    clock.start();
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.mp3")}, QDir::Files);
    int titled = 0;
    for (const QString& name : names)
        titled += tagTitle(readTrackTags(QDir(folder).filePath(name))).isEmpty() ? 0 : 1;
    const double oneThread = millisecondsOf(clock);

    // Every turn of the event loop fires the zero timer; the longest wait between two is the
    // longest the windows could neither paint nor take input.
    QElapsedTimer sinceTurn;
    double longestGap = 0;
    int turns = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, millisecondsOf(sinceTurn));
        sinceTurn.restart();
        ++turns;
    });
    evictFromCache(folder);
    turn.start();
    sinceTurn.start();
    probe.restart();
    clock.restart();
    AddFolder(app->playlistContext(), folder);
    const double whole = millisecondsOf(clock);
    const double longestPaintGap = probe.longestGap();
    turn.stop();

    const PlaylistModel& list = app->playlist().entries();
    std::printf("%d tagged files, %d entries added, first \"%s\", last \"%s\"\n", fileCount,
                list.count(), qUtf8Printable(list.count() > 0 ? list.title(1) : QString()),
                qUtf8Printable(list.count() > 0 ? list.title(list.count()) : QString()));
    std::printf("longest gap between two paints        %7.1f ms (%d paints)\n", longestPaintGap,
                probe.paints());
    std::printf("longest gap between event-loop turns  %7.1f ms (%d turns)\n", longestGap, turns);
    std::printf("whole Add dir                         %7.1f ms\n", whole);
    std::printf("yardstick: the tags read on one thread %7.1f ms (%d titled)\n", oneThread, titled);
    return list.count() == fileCount && longestPaintGap < 50 && longestGap < 50 ? 0 : 2;
}
