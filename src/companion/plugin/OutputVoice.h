// What one player feeds to the shared audio output: its buffered samples, how loud each
// channel is, whether it is paused, and whether the end of its input has been heard.
// The output callback mixes it; the user-interface and decoding threads only set atomics.
#pragma once

#include "SampleRing.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

class OutputVoice {
public:
    OutputVoice(int sampleRate, double bufferSeconds);

    SampleRing& ring() { return ring_; }
    const SampleRing& ring() const { return ring_; }
    int sampleRate() const { return sampleRate_; }

    void setGains(float left, float right);
    void setPaused(bool paused) { paused_.store(paused, std::memory_order_release); }
    bool paused() const { return paused_.load(std::memory_order_acquire); }

    // The decoder marks the segment (one per start or seek) whose input is complete; the
    // output marks it heard once the ring has run dry after that.
    void markInputEnd(std::uint64_t segment) {
        inputEnd_.store(segment, std::memory_order_release);
    }
    std::uint64_t heardEnd() const { return heardEnd_.load(std::memory_order_acquire); }

    // Output thread: adds this voice into `stereo` (interleaved, at most maxBlockFrames).
    void mixInto(std::span<float> stereo);
    static constexpr std::size_t maxBlockFrames = 4096;

private:
    SampleRing ring_;
    int sampleRate_;
    std::atomic<float> targetLeft_{0.0F};
    std::atomic<float> targetRight_{0.0F};
    std::atomic<bool> paused_{false};
    std::atomic<std::uint64_t> inputEnd_{0};
    std::atomic<std::uint64_t> heardEnd_{0};

    // Owned by the output thread. Gains start at zero and ramp, so nothing ever clicks in.
    float left_ = 0.0F;
    float right_ = 0.0F;
    float fade_ = 0.0F; // pause fade: 1 playing, 0 paused
    float rampStep_;
    std::vector<float> scratch_;
};
