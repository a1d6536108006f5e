// The two ways a procedure meets a failing step: skip it and go on, or stop at it. A failing
// step is one that throws: a companion member (CompanionError) or the program's own
// (StepFailed). Either way the failure leaves a trace under the logging category
// "zunovo.failure", quiet unless QT_LOGGING_RULES="zunovo.failure.debug=true". A failure the
// user meets (a file that will not play, a skin that will not load, a save that fails) is a
// warning that names the file, shown without any logging rule.
#pragma once

#include "companion/Companion.h"

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <memory>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcFailure)

namespace failure {
// Where a procedure met the failure: the caller of the policy helper. (std::source_location
// is not there in every compiler the project builds with.)
struct Site {
    const char* file;
    int line;
    const char* function;
    static Site here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                     const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// Writes what failed, where, and what the procedure did about it.
void trace(const char* outcome, const std::exception& error, const Site& where);

// Tells the user, at warning level, that `task` failed on the file at `path`, and why.
void warn(const char* task, const QString& path, const QString& why);
void warn(const char* task, const QString& path, const std::exception& error);
} // namespace failure

namespace failure {
// Runs `steps`; a failure ends them and is traced with `outcome`. Returns whether all ran.
template <class Steps> bool run(Steps&& steps, const char* outcome, const Site& where) {
    try {
        std::forward<Steps>(steps)();
        return true;
    } catch (const std::exception& error) {
        trace(outcome, error, where);
        return false;
    }
}
} // namespace failure

// Runs one step; a failure skips it. Returns whether it succeeded.
template <class Step>
bool skipOnFailure(Step&& step, const failure::Site& where = failure::Site::here()) {
    return failure::run(std::forward<Step>(step), "step skipped", where);
}

// Runs the steps of a procedure that stops at its first failure. Returns whether all ran.
template <class Steps>
bool stopOnFailure(Steps&& steps, const failure::Site& where = failure::Site::here()) {
    return failure::run(std::forward<Steps>(steps), "procedure stopped", where);
}

// Runs the steps of something the user asked for on one file (`task`: "save the playlist");
// a failure ends them and is a warning that names the file. Returns whether all ran.
template <class Steps>
bool warnOnFailure(const char* task, const QString& path, Steps&& steps,
                   const failure::Site& where = failure::Site::here()) {
    try {
        std::forward<Steps>(steps)();
        return true;
    } catch (const std::exception& error) {
        failure::warn(task, path, error);
        failure::trace("procedure stopped", error, where);
        return false;
    }
}

// Raised by the program's own steps (a missing control, a value that does not convert).
struct StepFailed : std::exception {
    const char* what() const noexcept override { return "step failed"; }
};

// A companion object that was never created fails like a failing call.
template <class T> T& need(const std::unique_ptr<T>& object) {
    if (!object)
        throw CompanionError(QStringLiteral("companion object missing"));
    return *object;
}
