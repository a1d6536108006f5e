#include "NextRequest.h"

void NextRequest::name(const QString& path) {
    const std::lock_guard lock(mutex_);
    named_ = {path, named_.generation + 1};
}

NextRequest::Named NextRequest::named() const {
    const std::lock_guard lock(mutex_);
    return named_;
}

void NextRequest::markFailed(std::uint64_t generation) {
    const std::lock_guard lock(mutex_);
    if (generation == named_.generation)
        failedGeneration_ = generation;
}

bool NextRequest::failed() const {
    const std::lock_guard lock(mutex_);
    return failedGeneration_ != 0 && failedGeneration_ == named_.generation;
}

bool NextRequest::take(std::uint64_t generation) {
    const std::lock_guard lock(mutex_);
    if (generation != named_.generation)
        return false;
    // A new generation with no path: a later naming (a new generation again) is the
    // file after the one just taken up.
    named_ = {QString(), generation + 1};
    return true;
}
