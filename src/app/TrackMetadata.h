// What the desktop's media controls are told of the current track, in MPRIS's terms: an id
// that changes with every start, the title the player shows, the length, the file and, where
// the file's ID3v1 tag has them, artist and album.
#pragma once

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

class clsID3;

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

// `tags` reads the file's tag; without one (or when the tag cannot be read) artist and album
// are left out.
QVariantMap trackMetadata(const TrackFacts& track, clsID3* tags);
