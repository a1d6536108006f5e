// gettime over a folder of 1,000 generated MP3 files, beside the time it takes to read the
// first 64 KiB of each: how many such reads one play-length lookup costs.
#include "Mp3Info.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int fileCount = 1000;

// Encodes each kind once, three minutes long, and makes the rest by copying, so only five encodes
// are needed. Stops with false at the first encode or copy that fails, leaving what was made in
// the folder.
bool makeFiles(const QDir& folder) {
    // Five kinds of file, copied round to 1,000: CBR and VBR, with and without ID3v2 tags.
    const QList<QStringList> kinds{
        {"-c:a", "libmp3lame", "-b:a", "128k"},
        {"-c:a", "libmp3lame", "-q:a", "4", "-id3v2_version", "0"},
        {"-c:a", "libmp3lame", "-ac", "1", "-ar", "22050", "-b:a", "64k"},
        {"-c:a", "libmp3lame", "-b:a", "192k", "-write_xing", "0", "-id3v2_version", "0"},
        {"-c:a", "mp2", "-b:a", "192k", "-f", "mp2"},
    };
    QStringList made;
    for (int kind = 0; kind < kinds.size(); ++kind) {
        const QString path = folder.filePath(QStringLiteral("kind%1.mp3").arg(kind));
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i",
                                           "sine=frequency=440:duration=180"} +
                                   kinds[kind] + QStringList{path});
        // A false wait covers both an ffmpeg that never started and one still running after two
        // minutes; the exit code is looked at only once it has finished.
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
            return false;
        made << path;
    }
    // The kinds take turns, 200 copies each: track0007 is a copy of kind2, since 7 % 5 = 2. Four
    // padded digits make name order the same as number order.
    for (int i = 0; i < fileCount; ++i)
        if (!QFile::copy(made[i % made.size()],
                         folder.filePath(QStringLiteral("track%1.mp3").arg(i, 4, 10, QChar('0')))))
            return false;
    // The originals also match *.mp3 and would otherwise be listed and measured, making 1,005
    // files.
    for (const QString& path : made)
        QFile::remove(path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    if (!dir.isValid() || !makeFiles(folder)) {
        std::fprintf(stderr, "could not make the test files\n");
        return 1;
    }
    const QStringList files = folder.entryList({"*.mp3"}, QDir::Files, QDir::Name);

    // The yardstick first, so that both runs find the files in the page cache.
    QElapsedTimer timer;
    // Adds up over both rounds, so it is halved when printed.
    qint64 bytes = 0;
    // The timer restarts in each round, so the time kept is the second round's alone; the first
    // only warms the cache.
    for (int round = 0; round < 2; ++round) {
        timer.start();
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                bytes += file.read(64 * 1024).size();
        }
    }
    const double readSeconds = timer.nsecsElapsed() / 1e9;

    Mp3Info info;
    int known = 0;
    // Restarted after Mp3Info is constructed, which keeps its set-up out of the measured time.
    timer.start();
    for (const QString& name : files) {
        QString path = folder.filePath(name);
        known += info.gettime(path, true).isEmpty() ? 0 : 1;
    }
    const double gettimeSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("files: %d (%d with a length), 64 KiB read: %lld bytes in all\n", int(files.size()),
                known, bytes / 2);
    std::printf("gettime: %.1f ms in all, %.3f ms per file\n", gettimeSeconds * 1e3,
                gettimeSeconds * 1e3 / files.size());
    std::printf("read first 64 KiB: %.1f ms in all, %.3f ms per file\n", readSeconds * 1e3,
                readSeconds * 1e3 / files.size());
    // At 50 ms for gettime and 25 ms for the reads this prints 2.00: one lookup costs two such
    // reads.
    std::printf("ratio gettime / read: %.2f\n", gettimeSeconds / readSeconds);
    return 0;
}
