/*
 * Carries SIGTERM and SIGINT from the signal handler into the event loop. The handler writes a
 * byte to one end of a socket pair; the notifier on the other end reads it and emits requested(),
 * where ordinary Qt code may run.
 */
#include "app/TerminationSignal.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A signal handler can reach nothing but a global; it only writes one byte here.
volatile std::sig_atomic_t writeEnd = -1;

void onSignal(int) {
    const char byte = 1;
    if (writeEnd >= 0) [[maybe_unused]]
        auto written = ::write(writeEnd, &byte, 1);
}
} // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0)
        return;
    // Set before the handlers are installed, so that the first signal already finds its
    // descriptor.
    writeEnd = fds_[0];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] auto got = ::read(fds_[1], &byte, 1);
        emit requested();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The default actions return first, so no later signal writes to a closed descriptor; the notifier
// goes before the socket it watches.
TerminationSignal::~TerminationSignal() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    for (int fd : fds_) {
        if (fd >= 0)
            ::close(fd);
    }
}
