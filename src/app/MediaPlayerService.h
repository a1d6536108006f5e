// The player on the desktop's session bus as an MPRIS media player
// (org.mpris.MediaPlayer2.zunovo), so that media keys, sound menus and lock screens control
// it. Without a session bus the player runs as it does without one: the failure is logged.
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class MprisPlayer;
class MprisRoot;
struct SettingsContext;

class MediaPlayerService : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayerService(SettingsContext& st);
    ~MediaPlayerService() override;

    // Goes on the session bus (or `connection`). Returns whether the player is there now.
    bool publish();
    bool publish(QDBusConnection connection);

    MprisPlayer& player() const { return *player_; }

private:
    void raise();
    void announce(const QVariantMap& changed);

    SettingsContext& st_;
    MprisRoot* root_;
    MprisPlayer* player_;
    std::optional<QDBusConnection> connection_;
};
