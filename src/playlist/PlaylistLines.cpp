#include "playlist/PlaylistLines.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 pieceSize = 64 * 1024;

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
        const QString piece = decoder(file.read(pieceSize));
        if (decoder.hasError())
            return false;
    }
    return true;
}

struct ByteOrderMark {
    QByteArray bytes;
    QStringConverter::Encoding encoding;
};

const ByteOrderMark* markAtStart(const QByteArray& start) {
    static const ByteOrderMark marks[] = {
        {QByteArray("\xef\xbb\xbf"), QStringConverter::Utf8},
        {QByteArray("\xff\xfe"), QStringConverter::Utf16LE},
        {QByteArray("\xfe\xff"), QStringConverter::Utf16BE},
    };
    for (const ByteOrderMark& mark : marks) {
        if (start.startsWith(mark.bytes))
            return &mark;
    }
    return nullptr;
}

// UTF-16 text may hold a surrogate without its other half, which no other encoding can
// carry: it becomes the replacement character, as a broken UTF-8 sequence does, so that the
// entry saves and reads back the same.
void replaceLoneSurrogates(QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            line[i] = QChar::ReplacementCharacter;
    }
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

PlaylistLines::PlaylistLines(const QString& path) : file_(path) {}

bool PlaylistLines::open() {
    if (!QFileInfo(file_.fileName()).isFile() || !file_.open(QIODevice::ReadOnly))
        return false;
    // The mark is read as the mark, not as text: the decoder keeps any later one.
    constexpr auto keepMarks = QStringConverter::Flag::ConvertInitialBom;
    if (const ByteOrderMark* mark = markAtStart(file_.peek(3))) {
        decoder_.emplace(mark->encoding, keepMarks);
        return file_.seek(mark->bytes.size());
    }
    const bool m3u8 =
        QFileInfo(file_.fileName()).suffix().compare(QLatin1String("m3u8"), Qt::CaseInsensitive) ==
        0;
    if (m3u8 || isValidUtf8(file_))
        decoder_.emplace(QStringConverter::Utf8, keepMarks);
    return file_.seek(0);
}

void PlaylistLines::readMore() {
    const QByteArray piece = file_.read(pieceSize);
    if (piece.isEmpty()) {
        ended_ = true;
        if (decoder_)
            text_ += (*decoder_)(QByteArray()); // what an unfinished sequence leaves
        return;
    }
    text_ += decoder_ ? (*decoder_)(piece) : fromWindows1252(piece);
}

std::optional<QString> PlaylistLines::take(qsizetype end, qsizetype next) {
    QString line = text_.mid(at_, end - at_);
    at_ = next;
    if (line.size() > longestLine || line.contains(QChar(0))) {
        broken_ = true;
        return std::nullopt;
    }
    replaceLoneSurrogates(line);
    return line;
}

std::optional<QString> PlaylistLines::next() {
    qsizetype searched = at_;
    while (!broken_) {
        const auto found = std::find_if(text_.cbegin() + searched, text_.cend(), isLineEnd);
        const qsizetype end = found - text_.cbegin();
        // A CR as the last character decoded may be the first half of a CR LF.
        const bool crLast = end == text_.size() - 1 && *found == QLatin1Char('\r');
        if (found != text_.cend() && (!crLast || ended_)) {
            const bool crLf =
                *found == QLatin1Char('\r') && !crLast && text_[end + 1] == QLatin1Char('\n');
            return take(end, end + (crLf ? 2 : 1));
        }
        if (end - at_ > longestLine) {
            broken_ = true; // longer than any playlist line
            break;
        }
        if (ended_)
            return at_ == text_.size() ? std::nullopt : take(text_.size(), text_.size());
        // Only the line begun so far is kept; the search goes on where it stopped.
        text_.remove(0, at_);
        searched = end - at_;
        at_ = 0;
        readMore();
    }
    return std::nullopt;
}

bool PlaylistLines::endedWell() const {
    return !broken_ && file_.error() == QFileDevice::NoError;
}
