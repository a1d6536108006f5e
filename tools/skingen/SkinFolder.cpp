/*
 * Replaces a folder on disk with the files of one drawn skin. Sheets are reduced to the palette
 * size the style's format needs, encoded and written under names in the chosen case, followed by
 * the text files. A failed step throws std::runtime_error and leaves behind whatever was written
 * by then.
 */
#include "SkinFolder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace skingen {
namespace {

QString caseName(const QString& name, NameCase names) {
    switch (names) {
    case NameCase::Upper:
        return name.toUpper();
    case NameCase::Lower:
        return name.toLower();
    case NameCase::Standard:
        break;
    }
    return name;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray sheetBytes(const QImage& sheet, const FolderStyle& style) {
    switch (style.format) {
    case BmpFormat::Rgb24:
        return encodeBmp(sheet, style.format);
    case BmpFormat::Indexed8:
    case BmpFormat::Rle8:
        // Both 8-bit formats start from the same 256-colour image; only the encoding differs.
        return encodeBmp(toIndexed(sheet, 256), style.format);
    case BmpFormat::Indexed4:
        return encodeBmp(toIndexed(sheet, 16), style.format);
    case BmpFormat::Mono1:
        return encodeBmp(toIndexed(sheet, 2, style.twoColours), style.format);
    }
    return {};
}

} // namespace

void writeSkinFolder(const DrawnSkin& skin, const QString& folder, const FolderStyle& style) {
    QDir dir(folder);
    // Deletes everything already in the folder, including files this code never wrote, so that no
    // sheet from an earlier run survives.
    if (dir.exists() && !dir.removeRecursively())
        throw std::runtime_error("cannot clear " + folder.toStdString());
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());

    for (auto it = skin.sheets.cbegin(); it != skin.sheets.cend(); ++it) {
        // Matched against the name before its case is changed, so `omit` must use the spelling of
        // the sheet keys.
        if (style.omit.contains(it.key()))
            continue;
        writeFile(dir.filePath(caseName(it.key(), style.names)), sheetBytes(it.value(), style));
    }
    if (!style.omit.contains(coloursFileName))
        writeFile(dir.filePath(caseName(coloursFileName, style.names)), skin.colours.toUtf8());
    // Written whatever `omit` contains, unlike the two colour files.
    writeFile(dir.filePath(caseName(infoFileName, style.names)), skin.info.toUtf8());
    if (!style.omit.contains(visColoursFileName))
        writeFile(dir.filePath(caseName(visColoursFileName, style.names)),
                  skin.visColours.toUtf8());
}

} // namespace skingen
