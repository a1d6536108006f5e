/*
 * Builds the MPRIS property map for a track from the player's facts and the file's tags, adding
 * length, artist and album only when they are known.
 */
#include "app/TrackMetadata.h"

#include "playlist/TrackTags.h"

#include <QFileInfo>
#include <QUrl>

QDBusObjectPath noTrackId() {
    return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
}

QVariantMap noTrackMetadata() {
    return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(noTrackId())}};
}

QDBusObjectPath trackId(quint64 serial) {
    return QDBusObjectPath(QStringLiteral("/org/zunovo/Track/%1").arg(serial));
}

QVariantMap trackMetadata(const TrackFacts& track) {
    QVariantMap metadata{{QStringLiteral("mpris:trackid"), QVariant::fromValue(track.id)}};
    const TrackTags tags = readTrackTags(track.path);
    QString title = track.title.isEmpty() ? QFileInfo(track.path).completeBaseName() : track.title;
    // If the shown title is exactly what tagTitle makes of the tags, the tags' bare title replaces
    // it; any other title stays.
    if (!tags.title.isEmpty() && title == tagTitle(tags))
        title = tags.title;
    metadata.insert(QStringLiteral("xesam:title"), title);
    metadata.insert(QStringLiteral("xesam:url"),
                    QUrl::fromLocalFile(track.path).toString(QUrl::FullyEncoded));
    // MPRIS counts in microseconds: 185 seconds become 185000000. The cast comes first so that the
    // product is computed in 64 bits.
    if (track.seconds > 0)
        metadata.insert(QStringLiteral("mpris:length"), qlonglong(track.seconds) * 1000000);
    if (!tags.artist.isEmpty())
        metadata.insert(QStringLiteral("xesam:artist"), QStringList{tags.artist});
    if (!tags.album.isEmpty())
        metadata.insert(QStringLiteral("xesam:album"), tags.album);
    return metadata;
}
