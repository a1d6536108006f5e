/*
 * Supplies fuzz targets with their input bytes and with files on disk, ending the run through
 * check() whenever a folder or file cannot be made.
 */
#include "ScratchFolder.h"

#include "Check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fuzzing {

QString scratchFolder() {
    // In memory where the system has it: the targets write a file on every run.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/zunovo-fuzz-XXXXXX")
                                          : QDir::tempPath() +
                                                QStringLiteral("/zunovo-fuzz-XXXXXX"));
    check(folder.isValid(), "the scratch folder cannot be made");
    return folder.path();
}

QString writeScratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(scratchFolder()).filePath(name);
    check(QDir().mkpath(QFileInfo(path).absolutePath()), "a scratch sub-folder cannot be made");
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          "a scratch file cannot be written");
    // The file closes when this returns, so its bytes are flushed before the caller opens the
    // path.
    return path;
}

QByteArray inputBytes(const uint8_t* data, size_t size) {
    // The array only points at `data`, so it must not be kept once the run's input is gone.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzzing
