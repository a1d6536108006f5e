#include "app/TrackMetadata.h"

#include "companion/Companion.h"
#include "companion/FailurePolicy.h"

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

QVariantMap trackMetadata(const TrackFacts& track, clsID3* tags) {
    QVariantMap metadata{{QStringLiteral("mpris:trackid"), QVariant::fromValue(track.id)}};
    const QString title =
        track.title.isEmpty() ? QFileInfo(track.path).completeBaseName() : track.title;
    metadata.insert(QStringLiteral("xesam:title"), title);
    metadata.insert(QStringLiteral("xesam:url"),
                    QUrl::fromLocalFile(track.path).toString(QUrl::FullyEncoded));
    if (track.seconds > 0)
        metadata.insert(QStringLiteral("mpris:length"), qlonglong(track.seconds) * 1000000);
    if (!tags)
        return metadata;
    skipOnFailure([&] {
        QString path = track.path;
        tags->ReadTag(path);
        if (const QString artist = tags->Artist().trimmed(); !artist.isEmpty())
            metadata.insert(QStringLiteral("xesam:artist"), QStringList{artist});
        if (const QString album = tags->Album().trimmed(); !album.isEmpty())
            metadata.insert(QStringLiteral("xesam:album"), album);
    });
    return metadata;
}
