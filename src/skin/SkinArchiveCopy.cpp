/*
 * Copies an archive into a folder by trying numbered names in turn. A taken name ends the search
 * if it holds the same bytes, else the next number is tried. An archive already lying in the
 * folder is reported as it is, without copying.
 */
#include "skin/SkinArchiveCopy.h"

#include "skin/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skinarchive {

namespace {

bool sameBytes(const QString& a, const QString& b) {
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (!first.atEnd()) {
        const QByteArray bytes = first.read(chunk);
        // An empty chunk before the end is a failed read; two of them would otherwise compare
        // equal.
        if (bytes.isEmpty() || bytes != second.read(chunk))
            return false;
    }
    return second.atEnd();
}

// "a.b.wsz" with n = 2 becomes "a.b (2).wsz": only the last suffix stays behind the number.
QString candidate(const QFileInfo& source, int n) {
    if (n == 1)
        return source.fileName();
    const QString suffix = source.suffix();
    const QString base = suffix.isEmpty() ? source.fileName() : source.completeBaseName();
    return QStringLiteral("%1 (%2)").arg(base).arg(n) +
           (suffix.isEmpty() ? QString() : u'.' + suffix);
}

} // namespace

Placed copyInto(const QString& folder, const QString& archive) {
    const QFileInfo source(archive);
    const QDir dir(folder);
    if (source.canonicalPath() == QFileInfo(folder).canonicalFilePath())
        return {source.fileName(), false};
    // Bounded: a folder with a thousand copies of one name is not worth another.
    for (int n = 1; n <= 1000; ++n) {
        const QString name = candidate(source, n);
        const QString target = dir.filePath(name);
        // exists() follows links and is false for a dangling one, so the link test keeps that name
        // taken.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (sameBytes(archive, target))
                return {name, false};
            continue;
        }
        // Fails, changing nothing, when the name was taken meanwhile.
        if (QFile::copy(archive, target))
            return {name, true};
        // A target that exists now was made by someone else, so the next number is tried.
        if (!QFileInfo::exists(target))
            throw ArchiveRefused(archive, QStringLiteral("cannot copy it into %1").arg(folder));
    }
    throw ArchiveRefused(archive, QStringLiteral("no free name in %1").arg(folder));
}

} // namespace skinarchive
