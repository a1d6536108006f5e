// SIGTERM and SIGINT (a session logging out, `kill`, Ctrl+C) become an ordinary exit through
// the event loop, so that the settings are saved as by every Exit command.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void requested();

private:
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};
