// The newest moments of what the device plays, for a visualizer. The output thread writes each
// block it hands the device into a ring; any thread copies the newest frames out at its own
// pace. Neither waits for the other: the writer only stores, and the reader checks after its
// copy that the writer had not begun to overwrite what it copied (a sequence lock), and copies
// again when it had. The ring is allocated once, so the output thread never allocates here.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class SoundTap {
public:
    // The most frames a reader may ask for.
    static constexpr std::size_t MaxReadFrames = 8192;

    SoundTap();

    // Output thread: interleaved stereo frames, exactly as the device gets them.
    void write(std::span<const float> stereo);
    // Any thread: the newest stereo.size() / 2 frames, interleaved, oldest first (at most
    // MaxReadFrames); frames older than the first one written read as silence.
    void read(std::span<float> stereo) const;

private:
    // Frames the ring holds: room for what a reader copies plus the largest block the output
    // writes meanwhile. A power of two.
    static constexpr std::size_t Capacity = 32768;

    bool copy(std::span<float> stereo) const;

    std::unique_ptr<std::atomic<float>[]> samples_;
    // Frames the writer has begun to write, and frames it has finished writing.
    std::atomic<std::uint64_t> begun_{0};
    std::atomic<std::uint64_t> written_{0};
};
