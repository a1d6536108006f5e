#include "playlist/TrackTags.h"

#include <QFile>
#include <QFileInfo>

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>

namespace {
QString fromTagLib(const TagLib::String& text) {
    return QString::fromStdString(text.to8Bit(true)).trimmed();
}

// TagLib reads a file it takes for MPEG audio (by these names) from end to end looking for a
// tag or a frame unless it begins with one: minutes for a large file of anything else. Such a
// file is read only when it begins with an ID3v2 tag or an MPEG frame.
bool startsAsTagLibWants(const QString& path) {
    static const QStringList mpegNames{QStringLiteral("mp3"), QStringLiteral("mp2"),
                                       QStringLiteral("aac")};
    if (!mpegNames.contains(QFileInfo(path).suffix().toLower()))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(3);
    const bool frameSync =
        start.size() >= 2 && quint8(start[0]) == 0xFF && (quint8(start[1]) & 0xE0) == 0xE0;
    return start == "ID3" || frameSync;
}
} // namespace

TrackTags readTrackTags(const QString& path) {
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile() || !startsAsTagLibWants(path))
        return {};
    // Read-only: a title is read without the right to change the file, which a read-only
    // file would refuse and which taking would be poor form on the user's music.
    TagLib::FileStream stream(QFile::encodeName(path).constData(), true);
    if (!stream.isOpen())
        return {};
    const TagLib::FileRef file(&stream, false); // it leaves the stream to us
    const TagLib::Tag* tag = file.isNull() ? nullptr : file.tag();
    if (!tag)
        return {};
    return {fromTagLib(tag->title()), fromTagLib(tag->artist()), fromTagLib(tag->album())};
}

QString tagTitle(const TrackTags& tags) {
    if (tags.title.isEmpty())
        return {};
    if (tags.artist.isEmpty())
        return tags.title;
    return tags.artist + QStringLiteral(" - ") + tags.title;
}
