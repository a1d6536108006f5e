// Runs a step in a forked child with a deadline and a memory ceiling, so that a step that
// hangs (a read that waits for a pipe's writer) or swells (one that reads a device without end)
// fails its test instead of stalling or swamping the whole test run.
#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fixture {

// The address space the process has mapped now, in bytes.
inline rlim_t mappedBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(getpagesize());
}

// Runs `step` in a child that may map `headroom` bytes beyond what is mapped at the fork and
// must end within `deadline`. Empty when the step returned an empty text; else what went
// wrong (the step's text goes to the child's standard error).
inline QString runInChild(const std::function<QString()>& step, std::chrono::seconds deadline,
                          rlim_t headroom = rlim_t(768) << 20) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return QStringLiteral("cannot fork");
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = mappedBytes() + headroom;
        setrlimit(RLIMIT_AS, &limit);
        alarm(unsigned(deadline.count()));
        const QString failed = step();
        if (!failed.isEmpty())
            std::fprintf(stderr, "child: %s\n", qPrintable(failed));
        std::fflush(stderr);
        _exit(failed.isEmpty() ? 0 : 1);
    }
    const auto until = std::chrono::steady_clock::now() + deadline + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return QStringLiteral("the step did not end");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM
                   ? QStringLiteral("the step did not end within the deadline")
                   : QStringLiteral("the step died of signal %1").arg(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? QString() : QStringLiteral("the step failed (see above)");
}

} // namespace fixture
