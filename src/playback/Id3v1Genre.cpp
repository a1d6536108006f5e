/*
 * Reads the last 128 bytes of a file and turns the tag's final byte into a genre name.
 */
#include "playback/Id3v1Genre.h"

#include <QFile>

#include <taglib/id3v1genres.h>

namespace {
constexpr qint64 TagSize = 128;
constexpr qint64 GenreOffset = 127;
} // namespace

QString id3v1GenreName(const QString& path) {
    QFile file(path);
    // The size test keeps the seek position from going below zero.
    if (!file.open(QIODevice::ReadOnly) || file.size() < TagSize ||
        !file.seek(file.size() - TagSize))
        return {};
    const QByteArray tag = file.read(TagSize);
    if (tag.size() != TagSize || !tag.startsWith("TAG"))
        return {};
    // Read as unsigned, or numbers above 127 could turn negative.
    const int genre = static_cast<unsigned char>(tag.at(GenreOffset));
    // 255 is "no genre"; TagLib's list names the others it knows.
    return QString::fromStdString(TagLib::ID3v1::genre(genre).to8Bit(true));
}
