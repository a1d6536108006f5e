// Finds an already running Zunovo of this user and hands it a command line; the first
// instance listens for such hand-overs.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <memory>

class InstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit InstanceGuard(QString serverName = defaultServerName(), QObject* parent = nullptr);
    static QString defaultServerName();

    // True when another instance answers.
    bool otherInstanceRunning() const;
    // Gives the running instance the command line's arguments; returns whether they were
    // delivered.
    bool handOver(const QStringList& arguments) const;
    // Starts answering later instances. Returns false when another instance already does.
    bool listen();

    // The hand-over message and back.
    static QByteArray encode(const QStringList& arguments);
    static QStringList decode(const QByteArray& bytes);

signals:
    void argumentsReceived(const QStringList& arguments);

private:
    QString serverName_;
    std::unique_ptr<QLocalServer> server_;
};
