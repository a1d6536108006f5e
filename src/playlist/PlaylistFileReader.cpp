#include "PlaylistFileReader.h"

#include "companion/FailurePolicy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace {

// Windows-1252 differs from Latin-1 in 0x80 to 0x9F; its five unused codes stay as they are.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = uchar(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xa0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isValidUtf8(QFile& file) {
    QStringDecoder decoder(QStringConverter::Utf8);
    while (!file.atEnd()) {
        const QString chunk = decoder(file.read(64 * 1024));
        if (decoder.hasError())
            return false;
    }
    return true;
}

// The lines of a playlist file, decoded, without their CR LF or LF.
class PlaylistLines {
public:
    explicit PlaylistLines(const QString& path) : file_(path) {}

    bool open() {
        if (!QFileInfo(file_.fileName()).isFile() || !file_.open(QIODevice::ReadOnly))
            return false;
        const bool m3u8 = QFileInfo(file_.fileName())
                              .suffix()
                              .compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
        utf8_ = m3u8 || isValidUtf8(file_);
        return file_.seek(0);
    }

    // The next line; nothing at the end of the file or at a line that is no text.
    std::optional<QString> next() {
        if (file_.atEnd() || broken_)
            return std::nullopt;
        // Room for the longest line with its CR LF: readLine keeps one byte for a terminator.
        QByteArray bytes = file_.readLine(PlaylistFileReader::longestLine + 3);
        if (bytes.endsWith('\n'))
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        else if (!file_.atEnd())
            broken_ = true; // longer than any playlist line
        if (bytes.size() > PlaylistFileReader::longestLine || bytes.contains('\0'))
            broken_ = true;
        if (broken_)
            return std::nullopt;
        QString line = utf8_ ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
        if (first_ && utf8_ && line.startsWith(QChar(0xfeff)))
            line.remove(0, 1);
        first_ = false;
        return line;
    }

    // True when the lines ran out because the file ended, not at a line that is no text.
    bool endedWell() const { return !broken_ && file_.error() == QFileDevice::NoError; }

private:
    QFile file_;
    bool utf8_ = true;
    bool first_ = true;
    bool broken_ = false;
};

// The entry being built: the list view takes whole entries, so the last one is held here
// until the next one starts or the read ends.
class PendingEntries {
public:
    explicit PendingEntries(PlaylistView& list) : list_(list) {}

    void start(const QString& title, const QString& path) {
        flush();
        last_ = Entry{title, QString(), path};
    }
    bool any() const { return last_.has_value(); }
    void setPath(const QString& path) { last_->path = path; }
    void setLength(const QString& lengthText) { last_->length = lengthText; }
    void flush() {
        if (last_)
            list_.append(last_->title, last_->length, last_->path);
        last_.reset();
    }

private:
    struct Entry {
        QString title;
        QString length;
        QString path;
    };
    PlaylistView& list_;
    std::optional<Entry> last_;
};

// Stored paths are full paths: a relative one is taken from the playlist file's folder.
class PathResolver {
public:
    explicit PathResolver(const QString& playlistPath)
        : folder_(QFileInfo(playlistPath).absolutePath()) {}
    QString operator()(const QString& stored) const {
        if (stored.isEmpty() || QDir::isAbsolutePath(stored))
            return stored;
        return QDir::cleanPath(folder_.absoluteFilePath(stored));
    }

private:
    QDir folder_;
};

// The file name up to its last ".", as an entry's title.
QString titleFromPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString afterFirst(const QString& line, QChar separator) {
    const qsizetype at = line.indexOf(separator);
    return at < 0 ? line : line.mid(at + 1);
}

QString afterLast(const QString& line, QChar separator) {
    const qsizetype at = line.lastIndexOf(separator);
    return at < 0 ? line : line.mid(at + 1);
}

// Lengths as other programs store them: "215.5" is rounded to whole seconds; "-1" (unknown)
// and text that is no number mean no length.
std::optional<long> storedSeconds(const QString& text) {
    constexpr double longest = 1e9; // about 31 years; beyond it the number is no length
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > longest)
        return std::nullopt;
    return std::lround(seconds);
}

bool finish(PendingEntries& entries, PlaylistView& list, bool success) {
    entries.flush();
    if (success && list.count() > 0)
        list.select(1);
    return success;
}

} // namespace

PlaylistFileReader::PlaylistFileReader(LengthText lengthText, FileLengthText fileLengthText)
    : lengthText_(std::move(lengthText)), fileLengthText_(std::move(fileLengthText)) {}

QString PlaylistFileReader::lengthText(const QString& stored) const {
    const std::optional<long> seconds = storedSeconds(stored);
    return seconds ? lengthText_(QString::number(*seconds)) : QString();
}

bool PlaylistFileReader::readM3U(const QString& path, PlaylistView& list) const {
    list.clear();
    PlaylistLines lines(path);
    if (!lines.open())
        return false;
    PendingEntries entries(list);
    const PathResolver resolve(path);
    std::optional<QString> line = lines.next();
    const bool extended = line == QLatin1String("#EXTM3U");
    if (extended)
        line = lines.next();
    static const QLatin1String information("#EXTINF:");
    try {
        for (; line; line = lines.next()) {
            if (extended && line->startsWith(information)) {
                const QString rest = line->mid(information.size());
                const qsizetype comma = rest.indexOf(QLatin1Char(','));
                entries.start(comma < 0 ? rest : rest.mid(comma + 1), QString());
                if (comma < 0)
                    return finish(entries, list, false);
                entries.setLength(lengthText(rest.left(comma)));
            } else if (line->isEmpty() || line->startsWith(QLatin1Char('#'))) {
                continue; // comments and directives name no file
            } else if (extended) {
                if (!entries.any())
                    return finish(entries, list, false); // a path before the first entry
                entries.setPath(resolve(*line));
            } else {
                const QString file = resolve(*line);
                entries.start(titleFromPath(file), file);
                entries.setLength(fileLengthText_(file));
            }
        }
    } catch (const CompanionError& error) {
        failure::trace("read stopped", error, failure::Site::here());
        return finish(entries, list, false);
    }
    return finish(entries, list, lines.endedWell());
}

bool PlaylistFileReader::readPLS(const QString& path, PlaylistView& list) const {
    list.clear();
    PlaylistLines lines(path);
    if (!lines.open() || lines.next() != QLatin1String("[playlist]"))
        return false;
    PendingEntries entries(list);
    const PathResolver resolve(path);
    QString pending;
    try {
        while (const std::optional<QString> line = lines.next()) {
            if (line->startsWith(QLatin1String("File"))) {
                // The path is all after the key's "=": a path may hold "=" itself.
                pending = afterFirst(*line, QLatin1Char('='));
            } else if (line->startsWith(QLatin1String("Title"))) {
                entries.start(afterFirst(*line, QLatin1Char('=')), resolve(pending));
            } else if (line->startsWith(QLatin1String("Length"))) {
                pending = afterLast(*line, QLatin1Char('='));
                if (!entries.any())
                    return finish(entries, list, false); // a length before the first entry
                entries.setLength(lengthText(pending));
            }
        }
    } catch (const CompanionError& error) {
        failure::trace("read stopped", error, failure::Site::here());
        return finish(entries, list, false);
    }
    return finish(entries, list, lines.endedWell());
}
