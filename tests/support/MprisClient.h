// A client of the player's MPRIS interfaces on a connection of its own, as a desktop's media
// controls are: property reads, method calls and the signals it hears. Calls wait with the
// event loop running, so that a player in the same process can answer.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

#include <vector>

namespace mpristest {

inline const QString Service = QStringLiteral("org.mpris.MediaPlayer2.zunovo");
inline const QString Path = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString Root = QStringLiteral("org.mpris.MediaPlayer2");
inline const QString Player = QStringLiteral("org.mpris.MediaPlayer2.Player");
inline const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

// A dictionary as it arrives: top-level and nested a{sv} come as a QDBusArgument.
inline QVariantMap mapOf(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

class MprisClient : public QObject {
    Q_OBJECT
public:
    explicit MprisClient(const QString& connectionName);
    ~MprisClient() override;

    bool connected() const { return bus_.isConnected(); }
    bool playerOnBus() const { return bus_.interface()->isServiceRegistered(Service); }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const {
        QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, interface, method);
        message.setArguments(arguments);
        return bus_.call(message, QDBus::BlockWithGui, 10000);
    }
    // Sends without waiting for the answer (for Quit, whose answer may race the exit).
    void send(const QString& interface, const QString& method) const {
        bus_.send(QDBusMessage::createMethodCall(Service, Path, interface, method));
    }

    QVariantMap all(const QString& interface) const {
        const QDBusMessage reply = call(Properties, QStringLiteral("GetAll"), {interface});
        return reply.arguments().isEmpty() ? QVariantMap() : mapOf(reply.arguments().at(0));
    }
    QVariant get(const QString& interface, const QString& name) const {
        const QDBusMessage reply = call(Properties, QStringLiteral("Get"), {interface, name});
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : reply.arguments().at(0).value<QDBusVariant>().variant();
    }
    bool set(const QString& interface, const QString& name, const QVariant& value) const {
        const QDBusMessage reply =
            call(Properties, QStringLiteral("Set"),
                 {interface, name, QVariant::fromValue(QDBusVariant(value))});
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    QVariantMap metadata() const { return mapOf(get(Player, QStringLiteral("Metadata"))); }
    QString status() const { return get(Player, QStringLiteral("PlaybackStatus")).toString(); }

    // The changed properties of every PropertiesChanged heard so far, in order.
    std::vector<QVariantMap> changes() const {
        std::vector<QVariantMap> found;
        for (const QDBusMessage& message : heard_) {
            if (message.member() == QLatin1String("PropertiesChanged") &&
                message.arguments().value(0).toString() == Player)
                found.push_back(mapOf(message.arguments().value(1)));
        }
        return found;
    }
    // The positions of every Seeked heard so far.
    std::vector<qlonglong> seeks() const {
        std::vector<qlonglong> found;
        for (const QDBusMessage& message : heard_) {
            if (message.member() == QLatin1String("Seeked"))
                found.push_back(message.arguments().value(0).toLongLong());
        }
        return found;
    }
    void forget() { heard_.clear(); }

public slots:
    void heard(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    std::vector<QDBusMessage> heard_;
};

} // namespace mpristest
