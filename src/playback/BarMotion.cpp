/*
 * Advances the bars and their peaks by the elapsed time, keeping each peak at or above its bar.
 */
#include "playback/BarMotion.h"

#include <algorithm>

void BarMotion::step(const Heights& levels, double seconds, Falloff falloff) {
    // At the fast rate a step of 0.05 s lowers a bar by at most 64 * 0.05 = 3.2 pixels.
    const auto barDrop = static_cast<float>(barFall(falloff) * seconds);
    const auto peakDrop = static_cast<float>(peakFall(falloff) * seconds);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        bars_[i] = std::max(levels[i], bars_[i] - barDrop);
        if (bars_[i] >= peaks_[i]) {
            peaks_[i] = bars_[i];
            holding_[i] = PeakHoldSeconds;
        } else if (holding_[i] > 0.0) {
            holding_[i] -= seconds;
        } else {
            peaks_[i] = std::max(bars_[i], peaks_[i] - peakDrop);
        }
    }
}

void BarMotion::reset() {
    bars_.fill(0.0F);
    peaks_.fill(0.0F);
    holding_.fill(0.0);
}
