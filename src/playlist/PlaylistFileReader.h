// Reads M3U (extended or plain) and PLS playlist files into the playlist's list view.
#pragma once

#include "companion/Companion.h"
#include "playlist/PlaylistLines.h"

#include <functional>

class PlaylistFileReader {
public:
    // A number of seconds as stored in a playlist file to the length text of the list.
    using LengthText = std::function<QString(const QString& seconds)>;
    // The length text of a media file (for M3U files that store no lengths).
    using FileLengthText = std::function<QString(const QString& path)>;

    // Lines longer than this many characters, or holding a NUL character, are no playlist
    // text: the read stops there as at any failing step.
    static constexpr qsizetype longestLine = PlaylistLines::longestLine;

    PlaylistFileReader(LengthText lengthText, FileLengthText fileLengthText);

    // Each empties the list, then appends the file's entries. True when the whole file was
    // read; then the first entry is selected. On a failing step the read stops, the entries
    // appended so far stay and nothing is selected. A PLS file without its "[playlist]" first
    // line loads nothing and gives false.
    //
    // M3U: after an "#EXTM3U" first line, an "#EXTINF:<seconds>,<title>" line starts an entry
    // that takes the next path line; a path line without one of its own is an entry titled by
    // its file name. Without that first line every path line is such an entry, with the
    // file's own length. Other lines beginning with "#" are comments.
    // PLS: FileN, TitleN and LengthN (any letter case, any order) make entry N; every FileN
    // is an entry, in the order of the numbers, titled by its file name when it has no title.
    bool readM3U(const QString& path, PlaylistView& list) const;
    bool readPLS(const QString& path, PlaylistView& list) const;

private:
    // The length text of a stored length; empty when it is unknown or no number.
    QString lengthText(const QString& stored) const;

    LengthText lengthText_;
    FileLengthText fileLengthText_;
};
