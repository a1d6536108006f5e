#include "app/InstanceGuard.h"

#include <QLocalSocket>
#include <QStringDecoder>

#include <unistd.h>

namespace {
constexpr int ConnectMilliseconds = 500;
constexpr int WriteMilliseconds = 2000;
// A command line of a few thousand paths; anything longer is not one.
constexpr qint64 MaxArgumentBytes = 4 * 1024 * 1024;
// Arguments travel as UTF-8 text, separated by NUL, which no path or argument can hold; a
// single argument is then just its text.
constexpr char Separator = '\0';

// An argument's text as it was sent: a leading U+FEFF belongs to the argument (fromUtf8 would
// drop it as a byte order mark, leaving a different or empty argument). Stateless, so that a
// sequence cut off at the end is replaced like any broken one, not held back for more bytes.
QString argumentText(const QByteArray& part) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder(part);
}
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

QByteArray InstanceGuard::encode(const QStringList& arguments) {
    QByteArray bytes;
    for (const QString& argument : arguments) {
        if (!bytes.isEmpty())
            bytes += Separator;
        bytes += argument.toUtf8();
    }
    return bytes;
}

QStringList InstanceGuard::decode(const QByteArray& bytes) {
    QStringList arguments;
    for (const QByteArray& part : bytes.split(Separator)) {
        if (!part.isEmpty())
            arguments << argumentText(part);
    }
    return arguments;
}

bool InstanceGuard::handOver(const QStringList& arguments) const {
    const QByteArray bytes = encode(arguments);
    if (bytes.size() > MaxArgumentBytes)
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return false;
    socket.write(bytes);
    bool written = true;
    while (written && socket.bytesToWrite() > 0)
        written = socket.waitForBytesWritten(WriteMilliseconds);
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
                const QStringList arguments = decode(bytes);
                if (!arguments.isEmpty() && bytes.size() <= MaxArgumentBytes)
                    emit argumentsReceived(arguments);
            });
            connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->bytesAvailable() > MaxArgumentBytes)
                    socket->abort();
            });
        }
    });
    return true;
}
