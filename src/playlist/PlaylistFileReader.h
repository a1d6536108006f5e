// Reads extended M3U and PLS playlist files into the playlist's list view.
#pragma once

#include "companion/Companion.h"

#include <functional>

class PlaylistFileReader {
public:
    // A number of seconds as stored in a playlist file to the length text of the list.
    using LengthText = std::function<QString(const QString& seconds)>;
    // The length text of a media file (for M3U files that store no lengths).
    using FileLengthText = std::function<QString(const QString& path)>;

    // Lines longer than this, or holding a NUL character, are no playlist text: the read
    // stops there as at any failing step.
    static constexpr qsizetype longestLine = 64 * 1024;

    PlaylistFileReader(LengthText lengthText, FileLengthText fileLengthText);

    // Each empties the list, then appends the file's entries. True when the whole file was
    // read; then the first entry is selected. On a failing step the read stops, the entries
    // appended so far stay and nothing is selected. A file of the wrong kind (no "#EXTM3U" or
    // "[playlist]" first line where one is needed) loads nothing and gives false.
    bool readM3U(const QString& path, PlaylistView& list) const;
    bool readPLS(const QString& path, PlaylistView& list) const;

private:
    // The length text of a stored length; empty when it is unknown or no number.
    QString lengthText(const QString& stored) const;

    LengthText lengthText_;
    FileLengthText fileLengthText_;
};
