#include "Id3Tag.h"

#include "MpegAudioInfo.h"
#include "PluginObjects.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include <taglib/id3v1genres.h>
#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype textLimit = 30;
constexpr qsizetype yearLimit = 4;

QString fromTagLib(const TagLib::String& text) {
    return QString::fromStdString(text.to8Bit(true)).trimmed();
}

TagLib::String toTagLib(const QString& text) {
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

// Opens the file for TagLib without reading its audio properties.
TagLib::MPEG::File openTagFile(const QString& path) {
    return TagLib::MPEG::File(QFile::encodeName(path).constData(), false);
}

// Whether the file ends in the 128-byte block of an ID3v1 tag, where TagLib looks for one.
// Asked before TagLib opens a file: unless the file begins with an ID3v2 tag or an MPEG frame,
// TagLib reads all of it looking for either, which takes a minute on a gigabyte of zeros.
bool endsInTagBlock(QFile& file) {
    return file.size() >= 128 && file.seek(file.size() - 128) && file.read(3) == "TAG";
}

// Why a tag cannot be changed in that file; empty when it can. A file without any write
// permission counts as read-only even for a user whom the system would let write it.
QString whyNotWritable(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty())
        return QStringLiteral("no file is open.");
    if (!info.exists())
        return QStringLiteral("the file \"%1\" does not exist.").arg(info.fileName());
    if (!info.isFile())
        return QStringLiteral("\"%1\" is not a file.").arg(info.fileName());
    // The mode bits, not WriteUser: that one says what this user may do, and root may anything.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if ((info.permissions() & anyWrite) == 0)
        return QStringLiteral("the file \"%1\" is read-only.").arg(info.fileName());
    return {};
}

// The first field, in the editor's order, that holds a character ID3v1 cannot store: it
// keeps 30 Latin-1 bytes a field, and TagLib would write "?" in its place.
QString fieldBeyondLatin1(const std::initializer_list<std::pair<const char*, QString>>& fields) {
    for (const auto& [name, text] : fields) {
        if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
            return QString::fromLatin1(name);
    }
    return {};
}

// Where a field lies in the 128 bytes of an ID3v1 tag.
constexpr qint64 yearOffset = 3 + 30 + 30 + 30;
constexpr qint64 commentEndOffset = yearOffset + 4 + 28;

// Writes `bytes` at `offset` into the ID3v1 tag the file ends in.
bool writeIntoTag(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && endsInTagBlock(file) &&
           file.seek(file.size() - 128 + offset) && file.write(bytes) == bytes.size();
}

// ID3v1 keeps the year as four characters, but TagLib writes a number: "199x" would become
// zeros and "0815" "815". The year is put in as typed, padded with zero bytes.
bool writeYear(const QString& path, const QString& year) {
    return writeIntoTag(path, yearOffset, year.toLatin1().leftJustified(4, '\0', true));
}

// TagLib always writes version 1.1, which keeps the last two bytes of the comment for a
// track number. Without a track number they belong to the comment again (version 1.0), so a
// comment of 29 or 30 characters is completed in the tag TagLib has just written.
bool writeCommentEnd(const QString& path, const QString& comment) {
    const QByteArray latin1 = comment.toLatin1();
    return latin1.size() <= 28 ||
           writeIntoTag(path, commentEndOffset, latin1.mid(28, 2).leftJustified(2, '\0'));
}

// The year of the ID3v1 tag `file` ends in, as its four characters stand.
QString yearIn(QFile& file) {
    if (!file.seek(file.size() - 128 + yearOffset))
        return {};
    QByteArray bytes = file.read(4);
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes).trimmed();
}

// Why the file is no place for an ID3v1 tag; empty when it is. Only MPEG audio carries one:
// appended to another format's file, the 128 bytes would be taken for its data. Short, as
// the editor's status panel is: the panel beside it names the file.
QString whyNoMpegAudio(const QString& path) {
    return holdsMpegAudio(path) ? QString() : QStringLiteral("not an MPEG audio file.");
}

// Removes the tag from the file; returns the status text.
QString stripTag(const QString& path) {
    if (const QString why = whyNotWritable(path); !why.isEmpty())
        return QStringLiteral("Tag not removed: ") + why;
    if (const QString why = whyNoMpegAudio(path); !why.isEmpty())
        return QStringLiteral("Tag not removed: ") + why;
    TagLib::MPEG::File file = openTagFile(path);
    if (!file.isOpen() || file.readOnly())
        return QStringLiteral("Tag not removed: the file cannot be written.");
    if (!file.hasID3v1Tag())
        return QStringLiteral("This file has no ID3v1 tag to remove.");
    if (!file.strip(TagLib::MPEG::File::ID3v1))
        return QStringLiteral("Tag not removed: the file could not be written.");
    return QStringLiteral("ID3v1 tag removed.");
}

} // namespace

void Id3Tag::ClearData() {
    title_.clear();
    artist_.clear();
    album_.clear();
    year_.clear();
    comments_.clear();
    genre_ = noGenre;
}

QString Id3Tag::ReadTag(QString& path) {
    QFile plain(path);
    if (!QFileInfo(path).isFile() || !plain.open(QIODevice::ReadOnly))
        throw CompanionError(QStringLiteral("Cannot read \"%1\".").arg(path));
    if (!endsInTagBlock(plain)) {
        ClearData();
        fileName_ = path;
        return QStringLiteral("This file has no ID3v1 tag.");
    }
    TagLib::MPEG::File file = openTagFile(path);
    if (!file.isOpen())
        throw CompanionError(QStringLiteral("Cannot read \"%1\".").arg(path));
    ClearData();
    fileName_ = path;
    const TagLib::ID3v1::Tag* tag = file.hasID3v1Tag() ? file.ID3v1Tag() : nullptr;
    if (!tag)
        return QStringLiteral("This file has no ID3v1 tag.");
    title_ = fromTagLib(tag->title());
    artist_ = fromTagLib(tag->artist());
    album_ = fromTagLib(tag->album());
    year_ = yearIn(plain);
    comments_ = fromTagLib(tag->comment());
    genre_ = tag->genreNumber();
    return QStringLiteral("ID3v1 tag read.");
}

QString Id3Tag::FileName() const {
    return fileName_;
}

QString Id3Tag::Title() const {
    return title_;
}

void Id3Tag::setTitle(const QString& text) {
    title_ = text.left(textLimit);
}

QString Id3Tag::Artist() const {
    return artist_;
}

void Id3Tag::setArtist(const QString& text) {
    artist_ = text.left(textLimit);
}

QString Id3Tag::Album() const {
    return album_;
}

void Id3Tag::setAlbum(const QString& text) {
    album_ = text.left(textLimit);
}

QString Id3Tag::Year() const {
    return year_;
}

void Id3Tag::setYear(const QString& text) {
    year_ = text.left(yearLimit);
}

QString Id3Tag::Comments() const {
    return comments_;
}

void Id3Tag::setComments(const QString& text) {
    comments_ = text.left(textLimit);
}

long Id3Tag::Genre() const {
    return genre_;
}

void Id3Tag::setGenre(long genre) {
    genre_ = genre >= 0 && genre <= noGenre ? genre : noGenre;
}

QString Id3Tag::writetag(const QString& path) {
    if (const QString why = whyNotWritable(path); !why.isEmpty())
        return QStringLiteral("Tag not saved: ") + why;
    if (const QString why = whyNoMpegAudio(path); !why.isEmpty())
        return QStringLiteral("Tag not saved: ") + why;
    if (const QString field = fieldBeyondLatin1({{"Title", title_},
                                                 {"Artist", artist_},
                                                 {"Album", album_},
                                                 {"Year", year_},
                                                 {"Comments", comments_}});
        !field.isEmpty())
        return QStringLiteral("Tag not saved: the %1 field holds characters ID3v1 cannot store.")
            .arg(field);
    bool withTrack = false;
    {
        TagLib::MPEG::File file = openTagFile(path);
        if (!file.isOpen() || file.readOnly())
            return QStringLiteral("Tag not saved: the file cannot be written.");
        TagLib::ID3v1::Tag* tag = file.ID3v1Tag(true);
        tag->setTitle(toTagLib(title_));
        tag->setArtist(toTagLib(artist_));
        tag->setAlbum(toTagLib(album_));
        tag->setYear(year_.toUInt()); // what TagLib keeps of it; the text follows below
        tag->setComment(toTagLib(comments_));
        tag->setGenreNumber(unsigned(genre_));
        withTrack = tag->track() != 0;
        // Only the ID3v1 tag is written; an ID3v2 or APE tag and the audio stay as they are.
        if (!file.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripNone, TagLib::ID3v2::v4,
                       TagLib::File::DoNotDuplicate))
            return QStringLiteral("Tag not saved: the file could not be written.");
    } // TagLib has closed the file before its year and comment are completed
    if (!writeYear(path, year_))
        return QStringLiteral("Tag saved, but the year could not be written.");
    if (!withTrack && !writeCommentEnd(path, comments_))
        return QStringLiteral("Tag saved, but the comment was cut to 28 characters.");
    return QStringLiteral("ID3v1 tag saved.");
}

QString Id3Tag::RemoveTag(const QString& path) {
    const QString status = stripTag(path);
    // The fields describe the file as it is now, whether the tag went or not.
    if (QFileInfo(path).isFile()) {
        QString now = path;
        ReadTag(now);
    }
    return status;
}

void Id3Tag::SplitGenres(QComboBox* combo) {
    if (!combo)
        throw CompanionError(QStringLiteral("No genre list to fill."));
    const TagLib::StringList names = TagLib::ID3v1::genreList();
    std::vector<std::pair<QString, int>> genres;
    genres.reserve(names.size());
    int number = 0;
    for (const TagLib::String& name : names)
        genres.emplace_back(fromTagLib(name), number++);
    std::sort(genres.begin(), genres.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    combo->clear();
    for (const auto& [name, genre] : genres)
        combo->addItem(name, genre);
}

void Id3Tag::ClearName() {
    fileName_.clear();
}

std::unique_ptr<clsID3> makeID3() {
    return std::make_unique<Id3Tag>();
}
