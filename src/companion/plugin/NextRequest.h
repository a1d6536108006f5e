// The file named to follow the playing one, as the user-interface thread names it and the
// decoding thread takes it up. Each naming is a new generation, so that the decoding thread
// sees a change (also back to the same path) and a failure is told only of the naming it
// belongs to.
#pragma once

#include <QString>

#include <cstdint>
#include <mutex>

class NextRequest {
public:
    struct Named {
        QString path; // empty: nothing follows
        std::uint64_t generation = 0;
    };

    // Any thread: names the next file (empty for none); forgets a failure.
    void name(const QString& path);
    Named named() const;
    // The naming `generation` could not be opened; ignored once it has been replaced.
    void markFailed(std::uint64_t generation);
    bool failed() const;
    // The decoding thread has gone on into the file of `generation`: what follows it is not
    // named yet. False when a newer naming came first.
    bool take(std::uint64_t generation);

private:
    mutable std::mutex mutex_;
    Named named_;
    std::uint64_t failedGeneration_ = 0;
};
