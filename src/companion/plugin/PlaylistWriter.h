// Playlist files as the playlist readers take them back: extended M3U and PLS, in UTF-8.
#pragma once

#include "companion/Companion.h"

#include <QByteArray>

// A playlist file's text, and how many entries it leaves out: a path with a line break fits
// on no line of either format.
struct PlaylistText {
    QByteArray bytes;
    long leftOut = 0;
};

// "#EXTM3U", then per entry "#EXTINF:<seconds>,<title>" and the path; -1 seconds when the
// entry's length is unknown.
PlaylistText m3uText(const PlaylistView& list);

// "[playlist]", then per entry FileN, TitleN and LengthN, then the entry count and version.
PlaylistText plsText(const PlaylistView& list);

// Writes the text to `path` through a temporary file renamed over the old one, so a failed
// write leaves the old playlist whole. Throws CompanionError when it cannot be written.
void writePlaylistFile(const QString& path, const QByteArray& text);
