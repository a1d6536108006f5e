/*
 * Two lookups that ignore letter case. One reads a whole profile text and walks it line by line,
 * tracking whether the current line lies inside the wanted section; the other finds the spelling a
 * file really has in its folder. Neither calls the other or keeps any state between calls.
 */
#include "ProfileFile.h"

#include "companion/FailurePolicy.h"
#include "companion/RegularFileRead.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Real profile files are tiny; a huge one is not a profile file.
constexpr qint64 MaxProfileSize = 1 << 20;
} // namespace

std::optional<QString> readProfileString(const QString& path, const QString& section,
                                         const QString& key) {
    const regularfile::Read file =
        regularfile::read(path, MaxProfileSize, regularfile::Beyond::Refuse);
    if (!file.bytes) {
        // A missing file is an ordinary answer; one that is there but unreadable is not.
        if (QFileInfo::exists(path))
            qCWarning(lcFailure).noquote() << "cannot read" << path << "-" << file.error;
        return std::nullopt;
    }
    const QString text = QString::fromLatin1(*file.bytes);
    bool inSection = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            // "[Main]" has its closing bracket at 5, so four characters from 1 on give "Main";
            // without a closing bracket the length -1 takes the rest of the line.
            const QString name = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The first match wins, and only the first "=" divides: "a=b=c" gives "b=c" for the key
        // "a". A key with nothing after "=" gives an empty text, not nullopt.
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

QString findFileIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // An exact match goes first, so it wins over a file whose name differs only in case.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}
