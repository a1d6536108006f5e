#include "PlaylistFileReader.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistLines.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// The entry being built: the list view takes whole entries, so the last one is held here
// until the next one starts or the read ends.
class PendingEntries {
public:
    explicit PendingEntries(PlaylistView& list) : list_(list) {}

    void start(const QString& title, const QString& path) {
        flush();
        last_ = Entry{title, QString(), path};
    }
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

// One entry of a PLS file: its keys share its number, in any order and letter case.
struct PlsEntry {
    std::optional<QString> file;
    std::optional<QString> title;
    QString length;
};

// The entries of a PLS file by their number, as its lines name them.
class PlsEntries {
public:
    // Takes a "<Key><number>=<value>" line; other lines name no part of an entry.
    void take(const QString& line) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return;
        const QString key = line.left(equals).trimmed();
        // The path and the title are all after the key's "=": either may hold "=" itself.
        const QString value = line.mid(equals + 1);
        if (const auto file = numberAfter(key, QLatin1String("File")))
            byNumber_[*file].file = value;
        else if (const auto title = numberAfter(key, QLatin1String("Title")))
            byNumber_[*title].title = value;
        else if (const auto length = numberAfter(key, QLatin1String("Length")))
            byNumber_[*length].length = value;
    }

    // Appends an entry for every File key, in the order of the numbers.
    template <class Append> void appendAll(Append append) const {
        for (const auto& numbered : byNumber_) {
            if (numbered.second.file)
                append(numbered.second);
        }
    }

private:
    static std::optional<quint64> numberAfter(const QString& key, QLatin1String name) {
        if (!key.startsWith(name, Qt::CaseInsensitive))
            return std::nullopt;
        const QStringView digits = QStringView(key).mid(name.size());
        const bool onlyDigits =
            !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
        bool ok = false;
        const quint64 number = onlyDigits ? digits.toULongLong(&ok) : 0;
        return ok ? std::optional(number) : std::nullopt;
    }

    std::map<quint64, PlsEntry> byNumber_;
};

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
    // An information line's entry takes the next path; any further path is an entry of its own.
    bool pathAwaited = false;
    try {
        for (; line; line = lines.next()) {
            if (extended && line->startsWith(information)) {
                const QString rest = line->mid(information.size());
                const qsizetype comma = rest.indexOf(QLatin1Char(','));
                entries.start(comma < 0 ? rest : rest.mid(comma + 1), QString());
                if (comma < 0)
                    return finish(entries, list, false);
                entries.setLength(lengthText(rest.left(comma)));
                pathAwaited = true;
            } else if (line->isEmpty() || line->startsWith(QLatin1Char('#'))) {
                continue; // comments and directives name no file
            } else if (pathAwaited) {
                entries.setPath(resolve(*line));
                pathAwaited = false;
            } else if (extended) {
                // No information line: no stored length either.
                const QString file = resolve(*line);
                entries.start(titleFromPath(file), file);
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
    if (!lines.open())
        return false;
    const std::optional<QString> header = lines.next();
    if (!header || header->compare(QLatin1String("[playlist]"), Qt::CaseInsensitive) != 0)
        return false;
    PlsEntries numbered;
    while (const std::optional<QString> line = lines.next())
        numbered.take(*line);
    // A line that is no text ends the file there: the entries named before it still load.
    const PathResolver resolve(path);
    try {
        numbered.appendAll([&](const PlsEntry& entry) {
            const QString file = resolve(*entry.file);
            list.append(entry.title.value_or(titleFromPath(file)), lengthText(entry.length), file);
        });
    } catch (const CompanionError& error) {
        failure::trace("read stopped", error, failure::Site::here());
        return false;
    }
    const bool whole = lines.endedWell();
    if (whole && list.count() > 0)
        list.select(1);
    return whole;
}
