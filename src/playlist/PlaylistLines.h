// The lines of a playlist file as text. A byte-order mark picks UTF-8, UTF-16 LE or UTF-16 BE;
// without one a ".m3u8" file is UTF-8, other text is UTF-8 when it is valid UTF-8 and
// Windows-1252 when not. CR LF, LF and a lone CR each end a line.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <optional>

class PlaylistLines {
public:
    // Lines longer than this many characters, or holding a NUL character, are no playlist text:
    // the lines end there.
    static constexpr qsizetype longestLine = 64 * 1024;

    explicit PlaylistLines(const QString& path);

    // False when the file cannot be read.
    bool open();
    // The next line without its line end; nothing at the end of the file or at a line that is
    // no text.
    std::optional<QString> next();
    // True when the lines ran out because the file ended, not at a line that is no text.
    bool endedWell() const;

private:
    // Decodes the next piece of the file onto the text not yet taken.
    void readMore();
    // The line from `at_` to `end`; the next one starts at `next`.
    std::optional<QString> take(qsizetype end, qsizetype next);

    QFile file_;
    std::optional<QStringDecoder> decoder_; // none for Windows-1252
    QString text_;                          // decoded and not yet taken from `at_` on
    qsizetype at_ = 0;
    bool ended_ = false;
    bool broken_ = false;
};
