// What the desktop's media controls are told of the current track, in MPRIS's terms: an id
// that changes with every start, the title, the length, the file and, where the file's tags
// have them, artist and album. The tags are read as the playlist reads them, so that an entry
// the list titles "Artist - Title" reaches the desktop as that title by that artist.
#pragma once

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

struct TrackFacts {
    QDBusObjectPath id;
    QString path;
    QString title;
    long seconds = 0;
};

// The id a client sees while no track has started, and all it sees of the track then.
QDBusObjectPath noTrackId();
QVariantMap noTrackMetadata();
// The id of the `serial`th track start.
QDBusObjectPath trackId(quint64 serial);

// The title is the one the player shows (the file's base name when that is empty); where the
// tags gave it, their own title goes with the artist apart. Without tags (or when they cannot
// be read) artist and album are left out.
QVariantMap trackMetadata(const TrackFacts& track);
