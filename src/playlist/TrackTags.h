// What a file's own tags say of it, read with TagLib from whichever tag its format carries
// (ID3v2, ID3v1 and APE in MP3, Vorbis comments, FLAC, MP4, ASF, APE files and the like).
// Safe to call from any thread: each call opens the file on its own.
#pragma once

#include <QString>

struct TrackTags {
    QString title;
    QString artist;
    QString album;
};

// The file's tags, trimmed; all empty when it has none, is no regular file or cannot be read.
TrackTags readTrackTags(const QString& path);

// The playlist title the tags give: "Artist - Title", or the title alone; empty without a
// title.
QString tagTitle(const TrackTags& tags);
