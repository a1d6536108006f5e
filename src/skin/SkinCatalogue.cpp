/*
 * Lists the skins of a directory and follows the selected one to its folder and info text. The
 * calls build on each other: list() fills the entries and drops the selection, select() sets it,
 * SyncSkinFolder() derives the folders from it, and readInfoText() reads from the info folder. No
 * step runs the next one by itself, so after a change the folders and text stay as they were until
 * the later calls are made.
 */
#include "skin/SkinCatalogue.h"

#include "companion/FailurePolicy.h"
#include "companion/RegularFileRead.h"
#include "skin/SkinFiles.h"
#include "skin/ZipArchive.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace {

// Sorted by name with letter case ignored; names equal but for case keep a fixed order.
bool beforeByName(const QString& a, const QString& b) {
    // std::sort is not stable, so names such as "Abc" and "abc" need the second, case-sensitive
    // comparison for a fixed order.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

void sortByName(QStringList& names) {
    std::sort(names.begin(), names.end(), beforeByName);
}

// Text files of skins are UTF-8 or, when they are not valid UTF-8, Windows-1252.
QString decodeText(const QByteArray& bytes) {
    // hasError() is only meaningful after the bytes were decoded, hence the text is made first and
    // dropped on an error.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    // Qt may be built without this codec; Latin-1 then stands in, and it can decode any byte.
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    // Must come before the lone "\r" is replaced, or each "\r\n" would count as two line ends.
    // "a\r\n\r\nb\r" gives "a", "" and "b"; an empty text gives no lines.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    // A final line end closes the last line; it does not open another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool SkinCatalogue::list(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        return false;
    directory_ = folder;
    entries_.clear();
    archives_.clear();
    selected_ = -1;
    struct Entry {
        QString name;
        bool archive;
    };
    std::vector<Entry> found;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        found.push_back({name, false});
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (ZipArchive::isArchive(dir.filePath(name)))
            found.push_back({name, true});
    }
    std::erase_if(found, [](const Entry& entry) { return entry.name.isEmpty(); });
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return beforeByName(a.name, b.name); });
    // Both lists are filled in step, as isArchive() and entryPath() use the same index for them.
    for (const Entry& entry : found) {
        entries_ << entry.name;
        archives_ << entry.archive;
    }
    caption_ = QStringLiteral("Available skins...") + QString::number(entries_.size());
    return true;
}

QString SkinCatalogue::entryPath(int index) const {
    if (index < 0 || index >= entries_.size())
        return QString();
    return QDir(directory_).filePath(entries_.at(index));
}

// False for an index out of range, including the -1 of no selection, which SyncSkinFolder passes
// in.
bool SkinCatalogue::isArchive(int index) const {
    return index >= 0 && index < archives_.size() && archives_.at(index);
}

QString SkinCatalogue::skinFolder(int index, const SkinArchiveCache& archives) const {
    return isArchive(index) ? archives.unpacked(entryPath(index)) : entryPath(index);
}

bool SkinCatalogue::select(int index) {
    if (index < 0 || index >= entries_.size())
        return false;
    selected_ = int16_t(index);
    return true;
}

void SkinCatalogue::SyncSkinFolder(const SkinArchiveCache& archives) {
    // Without a selection the skins directory itself is the current folder.
    currentFolder_ = selected_ >= 0 ? skinFolder(selected_, archives) : directory_;
    // An archive not unpacked yet has no folder to read anything from.
    infoFolder_ =
        currentFolder_.isEmpty() && isArchive(selected_) ? QString() : currentFolder_ + u'/';
}

void SkinCatalogue::readInfoText() {
    // Cleared before anything can fail, so a skin without a readable text does not show the
    // previous one's. The note goes too, so noteLoad() has to be called after this.
    infoText_.clear();
    loadNote_.clear();
    if (infoFolder_.isEmpty())
        return;
    const QDir dir(infoFolder_);
    QStringList texts = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
    if (texts.isEmpty())
        return;
    // entryList's own order is not relied on; the first name is chosen by the same rule that sorts
    // the entries.
    sortByName(texts);
    const QString path = dir.filePath(texts.first());
    const regularfile::Read file =
        regularfile::read(path, skinfiles::textFileLimit, regularfile::Beyond::Truncate);
    if (!file.bytes) {
        failure::warn("read the skin's info text", path, file.error);
        return;
    }
    // Whatever line ends the file had, each line now ends in "\r\n".
    for (const QString& line : splitLines(decodeText(*file.bytes)))
        infoText_ += line + QStringLiteral("\r\n");
}

void SkinCatalogue::noteLoad(const QString& note) {
    loadNote_ = note;
}

QString SkinCatalogue::infoText() const {
    return loadNote_.isEmpty() ? infoText_ : infoText_ + loadNote_ + QStringLiteral("\r\n");
}
