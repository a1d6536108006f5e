/*
 * Formats two kinds of failure line, traces and user warnings, and sends both to one logging
 * category; its default threshold, info, drops the traces and lets the warnings through.
 */
#include "companion/FailurePolicy.h"

Q_LOGGING_CATEGORY(lcFailure, "zunovo.failure", QtInfoMsg)

void failure::trace(const char* outcome, const std::exception& error, const Site& where) {
    qCDebug(lcFailure, "%s at %s:%d in %s: %s", outcome, where.file, where.line, where.function,
            error.what());
}

void failure::warn(const char* task, const QString& path, const QString& why) {
    qCWarning(lcFailure, "cannot %s %s: %s", task, qUtf8Printable(path), qUtf8Printable(why));
}

void failure::warn(const char* task, const QString& path, const std::exception& error) {
    warn(task, path, QString::fromUtf8(error.what()));
}
