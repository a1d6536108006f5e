#include "PlaylistWriter.h"

#include "AtomicFile.h"
#include "TimeText.h"

namespace {

// A title is one line of the file: a line break in it would split the entry.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A path cannot be changed to fit on one line: such an entry cannot be saved.
QString pathLine(const QString& path) {
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        throw CompanionError(
            QStringLiteral("A playlist file cannot hold a path with a line break: %1").arg(path));
    return path;
}

long storedSeconds(const QString& lengthText) {
    return secondsFromTimeText(lengthText).value_or(-1);
}

} // namespace

QByteArray m3uText(const PlaylistView& list) {
    QString text = QStringLiteral("#EXTM3U\n");
    for (int i = 1; i <= list.count(); ++i) {
        text += QStringLiteral("#EXTINF:%1,%2\n%3\n")
                    .arg(QString::number(storedSeconds(list.lengthText(i))), oneLine(list.title(i)),
                         pathLine(list.path(i)));
    }
    return text.toUtf8();
}

QByteArray plsText(const PlaylistView& list) {
    QString text = QStringLiteral("[playlist]\n");
    for (int i = 1; i <= list.count(); ++i) {
        text += QStringLiteral("File%1=%2\nTitle%1=%3\nLength%1=%4\n")
                    .arg(QString::number(i), pathLine(list.path(i)), oneLine(list.title(i)),
                         QString::number(storedSeconds(list.lengthText(i))));
    }
    text += QStringLiteral("NumberOfEntries=%1\nVersion=2\n").arg(list.count());
    return text.toUtf8();
}

void writePlaylistFile(const QString& path, const QByteArray& text) {
    if (path.isEmpty() || !writeFileAtomically(path, text))
        throw CompanionError(QStringLiteral("Cannot write the playlist \"%1\".").arg(path));
}
