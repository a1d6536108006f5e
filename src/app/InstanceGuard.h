// Finds an already running Zunovo of this user and hands it a command line; the first
// instance listens for such hand-overs.
#pragma once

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
    // Gives the running instance the command line's arguments; returns whether they were
    // delivered.
    bool handOver(const QStringList& arguments) const;
    // Starts answering later instances. Returns false when another instance already does.
    bool listen();

    // The hand-over message and back: a complete message, or an empty list for anything
    // else (garbage, a message cut short, one too long).
    static QByteArray encode(const QStringList& arguments);
    static QStringList decode(const QByteArray& bytes);

signals:
    void argumentsReceived(const QStringList& arguments);

private:
    void accept(QLocalSocket* socket);
    void drop(QLocalSocket* socket, const char* why);
    void finish(QLocalSocket* socket, bool deliver);

    QString serverName_;
    std::unique_ptr<QLocalServer> server_;
    int receiving_ = 0;
};
