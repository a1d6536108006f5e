// What cuts FFmpeg's reading of a file short, through the interrupt callback of its format
// context: a deadline while the file is opened, and the end of its playback. Probing a file of
// garbage may read all of it looking for a frame (the MP3 demuxer, chosen by the extension,
// reads a gigabyte of zeros for twenty seconds), and so may a read while it plays.
#pragma once

#include <atomic>
#include <chrono>

struct AVFormatContext;

class ReadInterrupt {
public:
    // How long opening a file may read (probing it, and measuring it where the decoder
    // does): the user interface waits for it, and for FFmpeg's decoding of what was read by
    // then, which takes about half as long again.
    static constexpr std::chrono::milliseconds openingTime{500};

    // Puts the interrupt on `context`, which it must outlive; it cuts nothing short until
    // a deadline is set or interrupt() is called.
    void attachTo(AVFormatContext& context);
    void setDeadline(std::chrono::milliseconds limit = openingTime);
    void liftDeadline();
    bool deadlinePassed() const;
    // From any thread: every read from now on returns at once.
    void interrupt() { interrupted_.store(true); }

private:
    using Clock = std::chrono::steady_clock;
    static int cutsShort(void* self);

    std::atomic<Clock::rep> deadline_{Clock::time_point::max().time_since_epoch().count()};
    std::atomic<bool> interrupted_{false};
};
