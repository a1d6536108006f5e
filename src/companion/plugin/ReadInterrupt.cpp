/*
 * Tells FFmpeg, each time it asks, whether to give up a read: yes once interrupt() was called or
 * the deadline has passed. The deadline is a steady-clock tick count in an atomic.
 */
#include "ReadInterrupt.h"

extern "C" {
#include <libavformat/avformat.h>
}

void ReadInterrupt::attachTo(AVFormatContext& context) {
    context.interrupt_callback = {&ReadInterrupt::cutsShort, this};
}

void ReadInterrupt::setDeadline(std::chrono::milliseconds limit) {
    deadline_.store((Clock::now() + limit).time_since_epoch().count());
}

void ReadInterrupt::liftDeadline() {
    // The largest time point stands for no deadline, which deadlinePassed() tests for before it
    // reads the clock.
    deadline_.store(Clock::time_point::max().time_since_epoch().count());
}

bool ReadInterrupt::deadlinePassed() const {
    // FFmpeg asks before every read: with no deadline, the clock is not read at all.
    const Clock::rep deadline = deadline_.load();
    return deadline != Clock::time_point::max().time_since_epoch().count() &&
           Clock::now().time_since_epoch().count() >= deadline;
}

int ReadInterrupt::cutsShort(void* self) {
    const auto& read = *static_cast<const ReadInterrupt*>(self);
    return read.interrupted_.load() || read.deadlinePassed() ? 1 : 0;
}
