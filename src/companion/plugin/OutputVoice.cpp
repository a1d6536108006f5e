/*
 * Mixes one player's buffered samples into a shared block, scaling them by a gain per channel and
 * by a pause fade. Other threads store targets in atomics; mixInto() picks them up once per block
 * and moves its own gains towards them frame by frame. It also reports the end of a segment once
 * the marked input has run out.
 */
#include "OutputVoice.h"

#include <algorithm>
#include <cmath>

namespace {

// Gain and pause changes ramp linearly over this time: short enough to feel immediate,
// long enough not to click.
constexpr double rampSeconds = 0.01;

// Stops exactly on the target instead of overshooting, so the exact comparisons in the ramp loop
// do come true.
float towards(float current, float target, float step) {
    if (current < target)
        return std::min(current + step, target);
    return std::max(current - step, target);
}

} // namespace

// At 48000 Hz the step is 1/480, so going from 0 to 1 takes about 480 frames.
OutputVoice::OutputVoice(int sampleRate, double bufferSeconds)
    : ring_(static_cast<std::size_t>(sampleRate * bufferSeconds)), sampleRate_(sampleRate),
      rampStep_(static_cast<float>(1.0 / (rampSeconds * sampleRate))),
      scratch_(maxBlockFrames * 2) {}

void OutputVoice::setGains(float left, float right) {
    targetLeft_.store(left, std::memory_order_relaxed);
    targetRight_.store(right, std::memory_order_relaxed);
}

void OutputVoice::mixInto(std::span<float> stereo) {
    const bool paused = paused_.load(std::memory_order_acquire);
    std::size_t wanted = std::min(stereo.size() / 2, maxBlockFrames);
    if (paused) {
        // Play out only the fade; then consume nothing, so the position holds.
        const auto fadeFrames = static_cast<std::size_t>(std::ceil(fade_ / rampStep_));
        wanted = std::min(wanted, fadeFrames);
    }
    // Loaded before the ring is read, so that the samples written ahead of the mark are visible to
    // that read.
    const auto inputEnd = inputEnd_.load(std::memory_order_acquire);
    const std::size_t got = wanted == 0 ? 0 : ring_.read(scratch_.data(), wanted);

    const float targetLeft = targetLeft_.load(std::memory_order_relaxed);
    const float targetRight = targetRight_.load(std::memory_order_relaxed);
    const float targetFade = paused ? 0.0F : 1.0F;
    std::size_t i = 0;
    for (; i < got && (left_ != targetLeft || right_ != targetRight || fade_ != targetFade); ++i) {
        left_ = towards(left_, targetLeft, rampStep_);
        right_ = towards(right_, targetRight, rampStep_);
        fade_ = towards(fade_, targetFade, rampStep_);
        stereo[2 * i] += scratch_[2 * i] * left_ * fade_;
        stereo[2 * i + 1] += scratch_[2 * i + 1] * right_ * fade_;
    }
    // Every gain has reached its target: the same sums without the ramp steps.
    const float left = left_;
    const float right = right_;
    const float fade = fade_;
    for (; i < got; ++i) {
        stereo[2 * i] += scratch_[2 * i] * left * fade;
        stereo[2 * i + 1] += scratch_[2 * i + 1] * right * fade;
    }
    if (paused && got == wanted)
        fade_ = 0.0F;

    // Segments count from 1, so 0 means no end was marked. If the last samples exactly fill a
    // block, the end is reported by the next one, which comes up short.
    if (!paused && inputEnd != 0 && got < wanted && ring_.availableFrames() == 0)
        heardEnd_.store(inputEnd, std::memory_order_release);
}
