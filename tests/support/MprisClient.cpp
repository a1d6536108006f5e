/*
 * Subscribes to the player's two signals on a named connection and keeps the messages in order of
 * arrival, for the header's readers to filter.
 */
#include "MprisClient.h"

namespace mpristest {

MprisClient::MprisClient(const QString& connectionName)
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
    bus_.connect(Service, Path, Properties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(heard(QDBusMessage)));
    bus_.connect(Service, Path, Player, QStringLiteral("Seeked"), this, SLOT(heard(QDBusMessage)));
}

MprisClient::~MprisClient() {
    // QtDBus holds a named connection open until it is disconnected by name; destroying bus_ alone
    // would not close it.
    QDBusConnection::disconnectFromBus(bus_.name());
}

void MprisClient::heard(const QDBusMessage& message) {
    heard_.push_back(message);
}

} // namespace mpristest
