/*
 * Registers the program for a file type by rewriting two text files in the user's data and
 * configuration folders. PublicReg turns the type number into MIME types, merges them into the
 * desktop entry's list, then passes the current mimeapps.list through withDefaultApplication and
 * writes the result back. That function works on text alone: it splits the list into lines, reads
 * old values with valueIn and puts new ones in with setInGroup. Both files are replaced through
 * writeFileAtomically, and a failed write is thrown as a CompanionError.
 */
#include "FileAssociation.h"

#include "AtomicFile.h"
#include "DesktopEntry.h"
#include "PluginObjects.h"
#include "ProfileFile.h"

#include "companion/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <map>

namespace {
// Both the entry's file name and the name under which mimeapps.list refers to it, so the two have
// to stay the same.
const QString EntryName = QStringLiteral("zunovo.desktop");

// A file that cannot be opened reads as empty, so a first registration starts from an empty list.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets key=value lines inside one [group] of a desktop-style list, adding what is missing.
QStringList setInGroup(QStringList lines, const QString& group,
                       const std::map<QString, QString>& values) {
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    qsizetype start = lines.indexOf(header);
    if (start < 0) {
        // A blank line sets a new group off from the text before it.
        if (!lines.isEmpty() && !lines.last().isEmpty())
            lines << QString();
        lines << header;
        start = lines.size() - 1;
    }
    // The group runs up to the next line that starts with a bracket, or to the end of the text.
    qsizetype end = start + 1;
    while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
        ++end;
    std::map<QString, QString> remaining = values;
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString key = lines[i].section(QLatin1Char('='), 0, 0).trimmed();
        if (const auto it = remaining.find(key); it != remaining.end()) {
            lines[i] = key + QLatin1Char('=') + it->second;
            // What is left in the map after this loop are the keys the group does not have yet.
            remaining.erase(it);
        }
    }
    // New keys go above the blank lines that end a group. With the header at 5, one key at 6, a
    // blank at 7 and the next header at 8, the first new key goes in at 7.
    qsizetype insertAt = end;
    while (insertAt > start + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    for (const auto& [key, value] : remaining)
        lines.insert(insertAt++, key + QLatin1Char('=') + value);
    return lines;
}

// Returns everything after the first equals sign of the first matching line, or an empty string
// when the group or key is missing.
QString valueIn(const QStringList& lines, const QString& group, const QString& key) {
    bool inGroup = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
        else if (inGroup && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1);
    }
    return {};
}
} // namespace

QByteArray withDefaultApplication(const QByteArray& mimeApps, const QStringList& mimeTypes,
                                  const QString& entry) {
    QStringList lines = QString::fromUtf8(mimeApps).split(QLatin1Char('\n'));
    // Trailing empty lines go and one newline is put back at the end, so repeated registrations do
    // not make the file grow.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::map<QString, QString> defaults;
    std::map<QString, QString> added;
    for (const QString& type : mimeTypes) {
        defaults[type] = entry + QLatin1Char(';');
        QStringList others = valueIn(lines, QStringLiteral("Added Associations"), type)
                                 .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Taken out before it is put in front, so the entry appears once:
        // "a.desktop;zunovo.desktop;" becomes "zunovo.desktop;a.desktop;".
        others.removeAll(entry);
        others.prepend(entry);
        added[type] = others.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    lines = setInGroup(lines, QStringLiteral("Added Associations"), added);
    lines = setInGroup(lines, QStringLiteral("Default Applications"), defaults);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QStringList FileAssociation::mimeTypesOf(int16_t type) {
    if (const FileType* one = fileTypeNumbered(type))
        return one->mimeTypes;
    if (type == AllFileTypesNumber) {
        QStringList all;
        for (const FileType& each : fileTypes())
            all << each.mimeTypes;
        // Several file types may share a MIME type, which should be listed once.
        all.removeDuplicates();
        return all;
    }
    throw CompanionError(QStringLiteral("Unknown file type %1").arg(type));
}

QString FileAssociation::desktopEntryPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("applications/") + EntryName);
}

QString FileAssociation::mimeAppsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("mimeapps.list"));
}

// Can be called for one type after another: the desktop entry gathers the types, while only those
// of this call are made default.
void FileAssociation::PublicReg(int16_t type, const QString& appFolder, const QString& exeName) {
    const QStringList types = mimeTypesOf(type);
    const QString entryPath = desktopEntryPath();

    // The entry lists every type registered so far.
    QStringList listed =
        readProfileString(entryPath, QStringLiteral("Desktop Entry"), QStringLiteral("MimeType"))
            .value_or(QString())
            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    listed << types;
    listed.removeDuplicates();
    const QString program = QDir(appFolder).filePath(exeName);
    // The entry is written first, so a failure here leaves mimeapps.list untouched and not naming
    // an entry that was never written.
    if (!writeFileAtomically(entryPath, desktopEntryText(program, listed)))
        throw CompanionError(QStringLiteral("Cannot write ") + entryPath);

    const QString mimeApps = mimeAppsPath();
    if (!writeFileAtomically(mimeApps,
                             withDefaultApplication(readFile(mimeApps), types, EntryName)))
        throw CompanionError(QStringLiteral("Cannot write ") + mimeApps);
}

std::unique_ptr<clsReg> makeReg() {
    return std::make_unique<FileAssociation>();
}
