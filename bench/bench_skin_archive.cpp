// Unpacking a skin archive near the 50 MB limit into the skin cache, beside copying the same
// files from folder to folder: what decompressing and checking add to the bare writing. Two
// archives: noise that does not compress, and flat colour that compresses a thousandfold.
#include "skin/SkinArchiveCache.h"
#include "skin/SkinArchiveLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdio>

namespace {

constexpr int fileCount = 12;
constexpr int repeats = 5;

// The files of a skin: Main.bmp and more, adding up to just under the limit.
QList<QPair<QString, QByteArray>> skinFiles(bool noise) {
    QList<QPair<QString, QByteArray>> files;
    // Each file gets an equal share less 4096 bytes, which keeps the total at least 12 * 4096 =
    // 49,152 bytes under the limit.
    const qsizetype each = qsizetype(skinarchive::sizeLimit / fileCount) - 4096;
    QRandomGenerator random(7);
    for (int i = 0; i < fileCount; ++i) {
        // The flat case keeps this single repeated byte; the noise case overwrites it.
        QByteArray bytes(each, '\x42');
        if (noise)
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), each / 4);
        files.append(
            {i == 0 ? QStringLiteral("Main.bmp") : QStringLiteral("Sheet%1.bmp").arg(i), bytes});
    }
    return files;
}

bool writeArchive(const QString& path, const QList<QPair<QString, QByteArray>>& files) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the buffer's ownership here. libzip does not copy the bytes and reads
        // them only in zip_close, so `files` must stay alive and unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, 0) < 0) {
            // Drops the archive without writing anything to disk.
            zip_discard(archive);
            return false;
        }
    }
    // Compressing and writing happen here, so a full disk shows up in this result and not in the
    // calls above.
    return zip_close(archive) == 0;
}

bool writeFolder(const QString& folder, const QList<QPair<QString, QByteArray>>& files) {
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The fastest of the repeats, in milliseconds.
template <class Run> double fastest(Run&& run) {
    // Starts above any expected time, so the first successful repeat replaces it.
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The repeat's number lets the caller use a fresh folder each time. One failure ends the
        // measurement with -1, which no real timing can give.
        if (!run(i))
            return -1;
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

int measure(const QTemporaryDir& root, bool noise) {
    const QList<QPair<QString, QByteArray>> files = skinFiles(noise);
    const QString archive = root.filePath(noise ? "noise.zip" : "flat.zip");
    const QString folder = root.filePath(noise ? "noise" : "flat");
    if (!writeArchive(archive, files) || !writeFolder(folder, files))
        return 1;
    const double unpack = fastest([&](int i) {
        // Each repeat has its own cache folder, cache10 to cache14 for noise and cache00 to
        // cache04 for flat, so none finds files unpacked by an earlier one.
        const SkinArchiveCache cache(root.filePath(QStringLiteral("cache%1%2").arg(noise).arg(i)));
        return !cache.unpack(archive).isEmpty();
    });
    const double copy = fastest([&](int i) {
        // A new target for each repeat is needed here too, because QFile::copy refuses to
        // overwrite an existing file.
        const QDir target(root.filePath(QStringLiteral("copy%1%2").arg(noise).arg(i)));
        QDir().mkpath(target.path());
        for (const auto& file : files) {
            if (!QFile::copy(QDir(folder).filePath(file.first), target.filePath(file.first)))
                return false;
        }
        return true;
    });
    std::printf("%-6s archive %6.1f MB: unpack %7.1f ms, folder copy %7.1f ms, ratio %.2f\n",
                noise ? "noise" : "flat", QFileInfo(archive).size() / 1e6, unpack, copy,
                unpack / copy);
    // Catches the -1 from `fastest`; the line above is printed even then.
    return unpack < 0 || copy < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QTemporaryDir root;
    std::printf("%d files, %.1f MB unpacked, fastest of %d\n", fileCount,
                double(skinarchive::sizeLimit - fileCount * 4096) / 1e6, repeats);
    // A single | evaluates both sides, so both archives are measured even if one fails, and either
    // failure makes the exit code 1.
    return measure(root, true) | measure(root, false);
}
