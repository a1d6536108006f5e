#include "companion/FailurePolicy.h"

Q_LOGGING_CATEGORY(lcFailure, "zunovo.failure", QtInfoMsg)

void failure::trace(const char* outcome, const std::exception& error, const Site& where) {
    qCDebug(lcFailure, "%s at %s:%d in %s: %s", outcome, where.file, where.line, where.function,
            error.what());
}
