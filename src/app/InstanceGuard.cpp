#include "app/InstanceGuard.h"

#include <QLocalSocket>

#include <unistd.h>

namespace {
constexpr int ConnectMilliseconds = 500;
constexpr int WriteMilliseconds = 2000;
// A command line is one path; anything longer is not one.
constexpr qint64 MaxArgumentBytes = 64 * 1024;
} // namespace

InstanceGuard::InstanceGuard(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

QString InstanceGuard::defaultServerName() {
    return QStringLiteral("zunovo-%1").arg(getuid());
}

bool InstanceGuard::otherInstanceRunning() const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    const bool running = socket.waitForConnected(ConnectMilliseconds);
    socket.abort();
    return running;
}

bool InstanceGuard::handOver(const QString& argument) const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return false;
    socket.write(argument.toUtf8());
    const bool written = socket.waitForBytesWritten(WriteMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(WriteMilliseconds);
    return written;
}

bool InstanceGuard::listen() {
    if (otherInstanceRunning())
        return false;
    // Nobody answers: a socket file left by a crashed instance may still be there.
    QLocalServer::removeServer(serverName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        server_.reset();
        return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
                const QByteArray bytes = socket->readAll();
                socket->deleteLater();
                if (!bytes.isEmpty() && bytes.size() <= MaxArgumentBytes)
                    emit argumentReceived(QString::fromUtf8(bytes));
            });
            connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->bytesAvailable() > MaxArgumentBytes)
                    socket->abort();
            });
        }
    });
    return true;
}
