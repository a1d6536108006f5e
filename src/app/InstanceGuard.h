// Finds an already running Zunovo of this user and hands it a command line; the first
// instance listens for such hand-overs.
#pragma once

#include <QLocalServer>
#include <QObject>

#include <memory>

class InstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit InstanceGuard(QString serverName = defaultServerName(), QObject* parent = nullptr);
    static QString defaultServerName();

    // True when another instance answers.
    bool otherInstanceRunning() const;
    // Gives the running instance an argument; returns whether it was delivered.
    bool handOver(const QString& argument) const;
    // Starts answering later instances. Returns false when another instance already does.
    bool listen();

signals:
    void argumentReceived(const QString& argument);

private:
    QString serverName_;
    std::unique_ptr<QLocalServer> server_;
};
