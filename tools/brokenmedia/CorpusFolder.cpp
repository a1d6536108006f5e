/*
 * Makes each corpus item on disk first and notes it in memory second, so the manifest lists only
 * what was really made. The add methods turn a bare name into a path below the folder, create the
 * item, throw when that fails, and then append an entry through record(). manifest() renders the
 * entries in the order they were added, so writeManifest() belongs after the last add;
 * manifest.tsv itself gets no entry.
 */
#include "CorpusFolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace brokenmedia {
namespace {

[[noreturn]] void cannot(const char* what, const QString& path) {
    throw std::runtime_error(std::string("cannot ") + what + ' ' + path.toStdString());
}

// Truncating replaces what an earlier run left under this name; a short write counts as a failure
// just like a failed open.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        cannot("write", path);
}

} // namespace

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Intact:
        return QStringLiteral("intact");
    case Kind::Misnamed:
        return QStringLiteral("misnamed");
    case Kind::Damaged:
        return QStringLiteral("damaged");
    case Kind::Oversized:
        return QStringLiteral("oversized");
    case Kind::NotAudio:
        return QStringLiteral("not-audio");
    case Kind::Empty:
        return QStringLiteral("empty");
    case Kind::NotAFile:
        return QStringLiteral("not-a-file");
    case Kind::Unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

CorpusFolder::CorpusFolder(const QString& path) : folder_(path) {
    if (!folder_.mkpath(QStringLiteral(".")))
        cannot("create", path);
}

QString CorpusFolder::pathOf(const QString& name) const {
    return folder_.filePath(name);
}

void CorpusFolder::record(const QString& name, Kind kind, const QString& what) {
    entries_.push_back({name, kind, what});
}

void CorpusFolder::addFile(const QString& name, Kind kind, const QByteArray& bytes,
                           const QString& what) {
    writeBytes(pathOf(name), bytes);
    record(name, kind, what);
}

void CorpusFolder::addGrownFile(const QString& name, Kind kind, const QByteArray& head, qint64 size,
                                const QString& what) {
    // resize() cuts as well as grows, so `size` must be at least the length of `head` or the head
    // loses its end.
    writeBytes(pathOf(name), head);
    if (!QFile::resize(pathOf(name), size))
        cannot("grow", pathOf(name));
    record(name, kind, what);
}

void CorpusFolder::addPipe(const QString& name, const QString& what) {
    const QByteArray path = QFile::encodeName(pathOf(name));
    ::unlink(path.constData());
    // mkfifo() fails on a name that exists, which is why a pipe from an earlier run is unlinked
    // first. With nothing to unlink, that call's failure does not matter.
    if (::mkfifo(path.constData(), 0600) != 0)
        cannot("make the named pipe", pathOf(name));
    record(name, Kind::NotAFile, what);
}

void CorpusFolder::addFolder(const QString& name, const QString& what) {
    if (!folder_.mkpath(name))
        cannot("create", pathOf(name));
    record(name, Kind::NotAFile, what);
}

void CorpusFolder::addUnreadableFile(const QString& name, const QByteArray& bytes,
                                     const QString& what) {
    const QString path = pathOf(name);
    // A file left with no permissions could not be opened for writing again. The result is ignored
    // because on a first run there is no file yet.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); // from an earlier run
    writeBytes(path, bytes);
    if (!QFile::setPermissions(path, {}))
        cannot("take the permissions of", path);
    record(name, Kind::Unreadable, what);
}

QByteArray CorpusFolder::manifest() const {
    QByteArray lines;
    // Nothing is escaped, so a tab or line break in a name or description would break the columns.
    for (const Entry& entry : entries_)
        lines += (entry.name + u'\t' + kindName(entry.kind) + u'\t' + entry.what + u'\n').toUtf8();
    return lines;
}

void CorpusFolder::writeManifest() const {
    writeBytes(pathOf(QStringLiteral("manifest.tsv")), manifest());
}

} // namespace brokenmedia
