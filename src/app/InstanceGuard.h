// Finds an already running Zunovo of this user and hands it a command line; the first
// instance listens for such hand-overs.
#pragma once

#include "app/StartRequest.h"

#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalSocket;

class InstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit InstanceGuard(QString serverName = defaultServerName(), QObject* parent = nullptr);
    // A socket in the user's private runtime folder, so that no other user can answer in
    // place of the running player or reach it. Empty when there is no such folder.
    static QString defaultServerName();

    // True when another instance of this user answers.
    bool otherInstanceRunning() const;
    // Gives the running instance the command line's files and command; returns whether they
    // were delivered.
    bool handOver(const StartRequest& request) const;
    // Starts answering later instances. Returns false when another instance already does.
    bool listen();
    // Whether this instance answers at the socket (it owns the player's one-per-user names).
    bool listening() const { return server_ != nullptr; }

    // The hand-over message and back: a complete message, or an empty request for anything
    // else (garbage, a message cut short, one too long, a part of no known kind).
    static QByteArray encode(const StartRequest& request);
    static StartRequest decode(const QByteArray& bytes);

signals:
    void requestReceived(const StartRequest& request);

private:
    void accept(QLocalSocket* socket);
    void drop(QLocalSocket* socket, const char* why);
    void finish(QLocalSocket* socket, bool deliver);

    QString serverName_;
    std::unique_ptr<QLocalServer> server_;
    int receiving_ = 0;
};
