#include "PlaylistWriter.h"

#include "AtomicFile.h"
#include "TimeText.h"

namespace {

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A title is one line of the file: a line break in it would split the entry.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

long storedSeconds(const QString& lengthText) {
    return secondsFromTimeText(lengthText).value_or(-1);
}

// The entries in list order, each written by `entryText(number among those written, position)`;
// a path cannot be changed to fit on one line, so such an entry is left out.
template <class EntryText>
long writeEntries(const PlaylistView& list, QString& text, EntryText entryText) {
    long leftOut = 0;
    int written = 0;
    for (int i = 1; i <= list.count(); ++i) {
        if (hasLineBreak(list.path(i)))
            ++leftOut;
        else
            text += entryText(++written, i);
    }
    return leftOut;
}

} // namespace

PlaylistText m3uText(const PlaylistView& list) {
    QString text = QStringLiteral("#EXTM3U\n");
    const long leftOut = writeEntries(list, text, [&list](int, int i) {
        return QStringLiteral("#EXTINF:%1,%2\n%3\n")
            .arg(QString::number(storedSeconds(list.lengthText(i))), oneLine(list.title(i)),
                 list.path(i));
    });
    return {text.toUtf8(), leftOut};
}

PlaylistText plsText(const PlaylistView& list) {
    QString text = QStringLiteral("[playlist]\n");
    const long leftOut = writeEntries(list, text, [&list](int number, int i) {
        return QStringLiteral("File%1=%2\nTitle%1=%3\nLength%1=%4\n")
            .arg(QString::number(number), list.path(i), oneLine(list.title(i)),
                 QString::number(storedSeconds(list.lengthText(i))));
    });
    text += QStringLiteral("NumberOfEntries=%1\nVersion=2\n").arg(list.count() - leftOut);
    return {text.toUtf8(), leftOut};
}

void writePlaylistFile(const QString& path, const QByteArray& text) {
    if (path.isEmpty() || !writeFileAtomically(path, text))
        throw CompanionError(QStringLiteral("Cannot write the playlist \"%1\".").arg(path));
}
