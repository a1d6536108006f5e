#include "app/InstanceGuard.h"

#include "app/PeerCredentials.h"
#include "companion/FailurePolicy.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

namespace {
constexpr int ConnectMilliseconds = 500;
constexpr int WriteMilliseconds = 2000;
// A sender gets this long to deliver its whole message; one that stalls is dropped, so it
// cannot hold the connection open.
constexpr int ReceiveMilliseconds = 5000;
// Hand-overs come one start at a time; more at once than this are not starts of the player.
constexpr int MaxConnections = 8;
// A command line of a few thousand paths; anything longer is not one.
constexpr qint64 MaxArgumentBytes = 4 * 1024 * 1024;
// A message is the length of its text (four bytes, big-endian), then the text: so a message
// cut short shows as such. Its parts travel as UTF-8, separated by NUL, which no path or
// argument can hold. Each part begins with its kind, so that a file named like a command
// stays a file.
constexpr qint64 LengthBytes = 4;
constexpr char Separator = '\0';
constexpr char FilePart = 'F';
constexpr char CommandPart = 'C';

const char* const FinishedProperty = "zunovoFinished";

// The running player must be this user's: anyone else is not talked to.
bool connectToThisUser(QLocalSocket& socket, const QString& serverName) {
    if (serverName.isEmpty())
        return false;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return false;
    if (peerIsThisUser(socket.socketDescriptor()))
        return true;
    qCDebug(lcFailure) << "A process of another user answers at" << serverName;
    socket.abort();
    return false;
}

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
    // Qt makes this folder private to the user (0700), or gives nothing when it cannot.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("zunovo.socket"));
}

bool InstanceGuard::otherInstanceRunning() const {
    QLocalSocket socket;
    const bool running = connectToThisUser(socket, serverName_);
    socket.abort();
    return running;
}

QByteArray InstanceGuard::encode(const StartRequest& request) {
    QByteArrayList parts;
    if (request.command)
        parts << CommandPart + remoteCommandName(*request.command).toUtf8();
    for (const QString& file : request.files)
        parts << FilePart + file.toUtf8();
    const QByteArray text = parts.join(Separator);
    QByteArray bytes(LengthBytes, '\0');
    qToBigEndian(quint32(text.size()), bytes.data());
    return bytes + text;
}

StartRequest InstanceGuard::decode(const QByteArray& bytes) {
    if (bytes.size() <= LengthBytes)
        return {};
    const qint64 length = qFromBigEndian<quint32>(bytes.constData());
    if (length > MaxArgumentBytes || length != bytes.size() - LengthBytes)
        return {};
    StartRequest request;
    for (const QByteArray& part : bytes.mid(LengthBytes).split(Separator)) {
        const QString text = argumentText(part.mid(1));
        if (part.startsWith(FilePart)) {
            if (!text.isEmpty()) // an empty argument names nothing
                request.files << text;
        } else if (part.startsWith(CommandPart) && !request.command && remoteCommandNamed(text)) {
            request.command = remoteCommandNamed(text);
        } else {
            return {}; // not a message of this program
        }
    }
    return request;
}

bool InstanceGuard::handOver(const StartRequest& request) const {
    const QByteArray bytes = encode(request);
    if (bytes.size() > LengthBytes + MaxArgumentBytes)
        return false;
    QLocalSocket socket;
    if (!connectToThisUser(socket, serverName_))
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
    if (serverName_.isEmpty()) {
        // No private folder for the socket: this player runs on its own.
        qCDebug(lcFailure) << "No private runtime folder; the player does not take hand-overs";
        return true;
    }
    if (otherInstanceRunning())
        return false;
    // Nobody answers: a socket file left by a crashed instance may still be there.
    QLocalServer::removeServer(serverName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        qCDebug(lcFailure) << "Cannot listen at" << serverName_ << server_->errorString();
        server_.reset();
        return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            accept(socket);
    });
    return true;
}

void InstanceGuard::accept(QLocalSocket* socket) {
    if (receiving_ >= MaxConnections || !peerIsThisUser(socket->socketDescriptor())) {
        qCDebug(lcFailure) << "A hand-over connection was refused";
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++receiving_;
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [this, socket] { drop(socket, "A hand-over stalled and was dropped"); });
    deadline->start(ReceiveMilliseconds);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() > LengthBytes + MaxArgumentBytes)
            drop(socket, "An oversized hand-over was dropped");
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finish(socket, true); });
    // The sender may have written and gone before the signals were connected.
    if (socket->state() != QLocalSocket::ConnectedState)
        finish(socket, true);
}

void InstanceGuard::drop(QLocalSocket* socket, const char* why) {
    qCDebug(lcFailure) << why;
    finish(socket, false);
}

// Ends one connection once: a sender that has gone left its message, a dropped one nothing.
void InstanceGuard::finish(QLocalSocket* socket, bool deliver) {
    if (socket->property(FinishedProperty).toBool())
        return;
    socket->setProperty(FinishedProperty, true);
    --receiving_;
    const QByteArray bytes = deliver ? socket->readAll() : QByteArray();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (!deliver)
        return;
    const StartRequest request = decode(bytes);
    if (request.isEmpty())
        qCDebug(lcFailure) << "An incomplete or malformed hand-over was ignored";
    else
        emit requestReceived(request);
}
