// The equalizer sliders' scale: a thumb at 51 places from the top of its bar (+12 dB) down to
// the bottom (-12 dB), 0 dB in the middle, and the frame of the bar behind it that shows the
// value. Offsets are pixels from the bar's top to the thumb's top.
#pragma once

#include <algorithm>
#include <cmath>

namespace gainscale {

constexpr int MaxOffset = 50;
constexpr int ZeroOffset = 25;
constexpr double MaxGain = 12.0;
constexpr double StepGain = 2 * MaxGain / MaxOffset;
// The bar frames, 0 (lowest value) to 27 (highest).
constexpr int FrameCount = 28;

constexpr int clampedOffset(int offset) {
    return std::clamp(offset, 0, MaxOffset);
}

constexpr double gainAt(int offset) {
    return (ZeroOffset - clampedOffset(offset)) * StepGain;
}

// The nearest place of a gain; gains beyond the scale (or no number) sit at its ends (middle).
inline int offsetOf(double decibels) {
    if (std::isnan(decibels))
        return ZeroOffset;
    return clampedOffset(int(std::lround(ZeroOffset - decibels / StepGain)));
}

constexpr int barFrame(int offset) {
    return ((FrameCount - 1) * (MaxOffset - clampedOffset(offset)) + MaxOffset / 2) / MaxOffset;
}

} // namespace gainscale
