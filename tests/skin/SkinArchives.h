// Zip archives made at test time with libzip: skins zipped from folders (at the top, in a
// sub-folder, under other names) and hostile archives (entries that climb out, links, bombs,
// sizes that lie, broken data), and a record of a folder tree to show nothing was written.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QtEndian>

#include <zip.h>

#include <sys/stat.h>

#include <functional>

namespace fixture {

struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool link = false; // a Unix symbolic link whose target is `data`
};

inline bool writeZip(const QString& path, const QList<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const ZipEntry& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (entry.link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

// The files of a skin folder as entries under `prefix` ("" or "Folder/"), each file name
// passed through `rename`.
inline QList<ZipEntry> folderEntries(const QString& folder, const QString& prefix = {},
                                     const std::function<QString(QString)>& rename = {}) {
    QList<ZipEntry> entries;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        entries.append({(prefix + (rename ? rename(name) : name)).toUtf8(), file.readAll()});
    }
    return entries;
}

inline bool zipFolder(const QString& folder, const QString& archive, const QString& prefix = {}) {
    const QList<ZipEntry> entries = folderEntries(folder, prefix);
    return !entries.isEmpty() && writeZip(archive, entries);
}

// The entry `name` of `zip` declared `size` bytes long when unpacked, in its local header and
// in the central directory, whatever it really holds.
inline QByteArray withDeclaredSize(QByteArray zip, const QByteArray& name, quint32 size) {
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const auto put = [&](qsizetype at) { qToLittleEndian<quint32>(size, zip.data() + at); };
    qsizetype at = 0;
    while (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
        if (zip.mid(at + 30, u16(at + 26)) == name)
            put(at + 22);
        at += 30 + u16(at + 26) + u16(at + 28) + u32(at + 18);
    }
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    at = u32(end + 16);
    while (zip.mid(at, 4) == QByteArray("PK\x01\x02", 4)) {
        if (zip.mid(at + 46, u16(at + 28)) == name)
            put(at + 24);
        at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
    }
    return zip;
}

// Every file and folder under `root` with its size and modification time, leaving out the
// subtree `except`.
inline QMap<QString, QString> treeRecord(const QString& root, const QString& except) {
    QMap<QString, QString> record;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == except || path.startsWith(except + u'/'))
            continue;
        const QFileInfo info = it.fileInfo();
        record.insert(path, QString::number(info.size()) + u' ' +
                                info.lastModified().toString(Qt::ISODateWithMs));
    }
    return record;
}

} // namespace fixture
