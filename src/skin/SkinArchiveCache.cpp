/*
 * Unpacks a skin archive once into a folder named after a hash of the archive's path and file
 * state, and returns that folder on later calls. unpacked only looks; unpack also fills a
 * temporary folder beside the final one and renames it into place. A half-written skin therefore
 * never stands under the final name, and an archive that changes gets a new folder.
 */
#include "skin/SkinArchiveCache.h"

#include "skin/SkinArchiveLayout.h"
#include "skin/ZipArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdio>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// Makes `folder` and every missing folder above it, each for the user alone.
bool makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink())
        return false;
    const QString parent = info.absolutePath();
    // The root is its own parent, which ends the recursion.
    if (parent != info.absoluteFilePath() && !makePrivateFolder(parent))
        return false;
    // If another process made the folder in between, mkdir fails but the folder is there, which
    // counts as success.
    return QDir().mkdir(folder, ownerOnly) || QFileInfo(folder).isDir();
}

// What tells one state of an archive from another without reading it.
QByteArray identity(const QString& archive) {
    const QString path = QFileInfo(archive).absoluteFilePath();
    struct stat s;
    if (::stat(QFile::encodeName(path).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return {};
    // A zero byte cannot occur in a path, so path and numbers cannot run together. The change time
    // is included because it moves even when a program sets the modification time back.
    return path.toUtf8() + '\0' + QByteArray::number(qulonglong(s.st_dev)) + ':' +
           QByteArray::number(qulonglong(s.st_ino)) + ':' +
           QByteArray::number(qlonglong(s.st_size)) + ':' +
           QByteArray::number(qlonglong(s.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(s.st_mtim.tv_nsec)) + ':' +
           QByteArray::number(qlonglong(s.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(s.st_ctim.tv_nsec));
}

void unpackInto(const QString& archive, const QString& folder) {
    const ZipArchive zip(archive);
    const QDir target(folder);
    uint64_t budget = skinarchive::sizeLimit;
    for (const skinarchive::SkinFile& file : skinarchive::skinFiles(zip, archive)) {
        QFile out(target.filePath(file.name));
        // A name met twice would overwrite; the temporary folder holds nothing else.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw ArchiveRefused(
                archive, QStringLiteral("cannot write %1: %2").arg(file.name, out.errorString()));
        zip.extract(file.index, out, budget);
        // Buffered bytes may reach the disk only here, so a full disk shows up as a refusal rather
        // than as a short file.
        if (!out.flush())
            throw ArchiveRefused(
                archive, QStringLiteral("cannot write %1: %2").arg(file.name, out.errorString()));
    }
}

} // namespace

QString SkinArchiveCache::defaultRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("skins"));
}

QString SkinArchiveCache::folderFor(const QString& archive) const {
    const QByteArray id = identity(archive);
    if (id.isEmpty())
        return {};
    const QByteArray key = QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex();
    return QDir(root_).filePath(QString::fromLatin1(key.left(32)));
}

QString SkinArchiveCache::unpacked(const QString& archive) const {
    const QString folder = folderFor(archive);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString SkinArchiveCache::unpack(const QString& archive) const {
    const QString folder = folderFor(archive);
    if (folder.isEmpty())
        throw ArchiveRefused(archive, QStringLiteral("it is no readable file"));
    // Only the rename below puts a folder here, so one that exists is complete and the archive
    // need not be opened.
    if (QFileInfo(folder).isDir())
        return folder;
    if (root_.isEmpty() || !makePrivateFolder(root_))
        throw ArchiveRefused(archive,
                             QStringLiteral("the cache folder %1 cannot be made").arg(root_));
    // Made for the user alone, and removed with what it holds unless renamed into place.
    QTemporaryDir unpacking(QDir(root_).filePath(QStringLiteral(".unpacking-XXXXXX")));
    if (!unpacking.isValid())
        throw ArchiveRefused(archive, unpacking.errorString());
    // An exception from here runs the destructor of unpacking, which removes the partial files.
    unpackInto(archive, unpacking.path());
    // Both folders lie directly under root_, so the rename can take effect in one step. It fails
    // if a filled folder already has the name, and the isDir check then accepts that one.
    if (std::rename(QFile::encodeName(unpacking.path()).constData(),
                    QFile::encodeName(folder).constData()) != 0 &&
        !QFileInfo(folder).isDir())
        throw ArchiveRefused(archive, QStringLiteral("cannot move the unpacked skin into place"));
    // Another thread or program may have put the same skin there first; its copy serves.
    return folder;
}
