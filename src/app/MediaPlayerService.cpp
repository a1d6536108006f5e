/*
 * Joins the two MPRIS adaptors to one exported object, claims the bus name and sends property
 * changes out. Calls from the bus enter through the adaptors and come back here as raise or go on
 * to ExitProgram; changes travel from the player adaptor through announce. connection_ is filled
 * only when publish has fully succeeded, and announce and the destructor take an empty one to mean
 * there is nothing to send or withdraw.
 */
#include "app/MediaPlayerService.h"

#include "app/ExitProgram.h"
#include "app/MprisPlayer.h"
#include "app/MprisRoot.h"
#include "companion/FailurePolicy.h"
#include "settings/SettingsContext.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QDBusMessage>

namespace {
const QString ServiceName = QStringLiteral("org.mpris.MediaPlayer2.zunovo");
const QString ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
} // namespace

// Both adaptors become children of this object, which deletes them. The player adaptor only queues
// its first announcement, so announce does not run before connection_ is constructed.
MediaPlayerService::MediaPlayerService(SettingsContext& st)
    : st_(st), root_(new MprisRoot(
                   *this, [this] { raise(); }, [this] { ExitProgram(st_); })),
      player_(new MprisPlayer(*this, st.playback,
                              [this](const QVariantMap& changed) { announce(changed); })) {}

MediaPlayerService::~MediaPlayerService() {
    if (!connection_)
        return;
    // The name goes first, so that no client finds it owned with no object behind it.
    connection_->unregisterService(ServiceName);
    connection_->unregisterObject(ObjectPath);
}

bool MediaPlayerService::publish() {
    // Without an address the bus library would try to launch a bus of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qCDebug(lcFailure) << "No session bus; the player has no desktop media controls";
        return false;
    }
    return publish(QDBusConnection::sessionBus());
}

bool MediaPlayerService::publish(QDBusConnection connection) {
    if (!connection.isConnected()) {
        qCDebug(lcFailure) << "The session bus cannot be reached:" << connection.lastError();
        return false;
    }
    // The object goes up before the name, so a client that sees the name appear can call it at
    // once. If the name is taken, the object is withdrawn again.
    if (!connection.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors)) {
        qCDebug(lcFailure) << "The media player object cannot go on the bus:"
                           << connection.lastError();
        return false;
    }
    if (!connection.registerService(ServiceName)) {
        qCDebug(lcFailure) << "The media player name is taken:" << connection.lastError();
        connection.unregisterObject(ObjectPath);
        return false;
    }
    connection_ = connection;
    return true;
}

// As the notification-area icon brings the windows back, then to the front.
void MediaPlayerService::raise() {
    PlaybackContext& pb = st_.playback;
    if (!pb.window.isEnabled() && !pb.playlistWindow.isEnabled())
        return; // a dialog holds the player
    ShowWindows(pb.window, pb.playlistWindow, pb.options.showPlaylist, true);
    pb.window.raise();
    pb.window.activateWindow();
}

void MediaPlayerService::announce(const QVariantMap& changed) {
    if (!connection_)
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The last argument lists properties changed without a value; it stays empty because each
    // change carries its new value.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    connection_->send(signal);
}
