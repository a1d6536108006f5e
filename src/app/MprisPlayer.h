// The MPRIS player interface (org.mpris.MediaPlayer2.Player): the play state, the current
// track and the volume for the desktop's media controls, and their commands, each through the
// procedure of the player's own button or slider. Changes are announced as the transport and
// the playlist report them.
#pragma once

#include "app/TrackMetadata.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <functional>

struct PlaybackContext;

class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    // Changed properties go to `announce` (by name, with their new values).
    MprisPlayer(QObject& exported, PlaybackContext& pb,
                std::function<void(const QVariantMap&)> announce);
    ~MprisPlayer() override;

    QString playbackStatus() const;
    double rate() const { return 1.0; }
    // Only the normal rate is played.
    void setRate(double) {}
    QVariantMap metadata() const { return metadata_; }
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const { return canPlay(); }
    bool canSeek() const;
    bool canControl() const { return true; }

    // Looks again at what may have changed and announces what has, once the current event
    // is done.
    void refresh();

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    // Skips by `Offset` microseconds as the arrow keys do (whole seconds; nothing past either
    // end).
    void Seek(qlonglong Offset);
    // Seeks as the position slider does; a stale track id is ignored.
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);

signals:
    void Seeked(qlonglong Position);

private:
    void trackStarted(const QString& path);
    void announceChanges();
    // The properties whose changes are announced, as they are now.
    QVariantMap announced() const;
    long currentSecond() const;

    PlaybackContext& pb_;
    std::function<void(const QVariantMap&)> announce_;
    quint64 starts_ = 0;
    QDBusObjectPath trackId_;
    QString playingPath_;
    bool paused_ = false;
    QVariantMap metadata_;
    QVariantMap sent_;
    bool refreshQueued_ = false;
};
