#include "skin/SkinCatalogue.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Sorted by name with letter case ignored; names equal but for case keep a fixed order.
void sortByName(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

// Text files of skins are UTF-8 or, when they are not valid UTF-8, Windows-1252.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

QStringList splitLines(const QString& text) {
    QString unified = text;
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
    selected_ = -1;
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeAll(QString());
    sortByName(names);
    entries_ = names;
    caption_ = QStringLiteral("Available skins...") + QString::number(entries_.size());
    return true;
}

QString SkinCatalogue::entryPath(int index) const {
    if (index < 0 || index >= entries_.size())
        return QString();
    return QDir(directory_).filePath(entries_.at(index));
}

bool SkinCatalogue::select(int index) {
    if (index < 0 || index >= entries_.size())
        return false;
    selected_ = int16_t(index);
    return true;
}

void SkinCatalogue::SyncSkinFolder() {
    currentFolder_ = selected_ >= 0 ? entryPath(selected_) : directory_;
    infoFolder_ = currentFolder_ + u'/';
}

void SkinCatalogue::ShowSkinInfo() {
    infoText_.clear();
    const QDir dir(infoFolder_);
    QStringList texts = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
    if (infoFolder_.isEmpty() || texts.isEmpty())
        return;
    sortByName(texts);
    QFile file(dir.filePath(texts.first()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    for (const QString& line : splitLines(decodeText(bytes)))
        infoText_ += line + QStringLiteral("\r\n");
}
