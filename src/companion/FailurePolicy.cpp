#include "companion/FailurePolicy.h"

Q_LOGGING_CATEGORY(lcFailure, "zunovo.failure", QtInfoMsg)

void failure::trace(const char* outcome, const std::exception& error,
                    const std::source_location& where) {
    qCDebug(lcFailure, "%s at %s:%u in %s: %s", outcome, where.file_name(), unsigned(where.line()),
            where.function_name(), error.what());
}
