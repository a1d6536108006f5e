// A bounded ring of interleaved stereo float frames between one producer (the decoding
// thread) and one consumer (the audio output callback). Neither side ever blocks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class SampleRing {
public:
    explicit SampleRing(std::size_t capacityFrames);

    // Producer side.
    std::size_t freeFrames() const;
    void write(const float* frames, std::size_t count); // count <= freeFrames()

    // Consumer side: copies up to `count` frames, skipping any that were discarded.
    std::size_t read(float* frames, std::size_t count);
    std::size_t availableFrames() const;
    std::size_t capacityFrames() const { return capacity_; }

    // Any side: everything written so far is dropped unheard.
    void discardWritten();

    // Frame counters since construction; positions are measured against them.
    std::uint64_t writtenFrames() const { return written_.load(std::memory_order_acquire); }
    std::uint64_t readFrames() const { return read_.load(std::memory_order_acquire); }

private:
    std::vector<float> samples_;
    std::size_t capacity_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<std::uint64_t> discardBefore_{0};
};
