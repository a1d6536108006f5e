// How the analyser's bars and peak dots move. A bar rises at once to a louder level and falls
// smoothly towards a quieter one; a peak dot marks the highest a bar has been lately: it holds
// there a moment, then falls, and a bar that rises past it lifts it. Falling is slow or fast.
// Time is given by the caller, so that the motion does not depend on the pace of the ticks.
#pragma once

#include "playback/Falloff.h"
#include "playback/SpectrumAnalyser.h"

class BarMotion {
public:
    using Heights = SpectrumAnalyser::Levels;
    // How long a peak dot holds before it falls.
    static constexpr double PeakHoldSeconds = 0.4;

    // Moves every bar and peak `seconds` on, towards `levels`.
    void step(const Heights& levels, double seconds, Falloff falloff);
    // Every bar and peak down at once.
    void reset();

    const Heights& bars() const { return bars_; }
    const Heights& peaks() const { return peaks_; }

    // Pixels a second.
    static float barFall(Falloff falloff) { return falloff == Falloff::Fast ? 64.0F : 24.0F; }
    static float peakFall(Falloff falloff) { return falloff == Falloff::Fast ? 24.0F : 8.0F; }

private:
    Heights bars_{};
    Heights peaks_{};
    std::array<double, SpectrumAnalyser::BarCount> holding_{}; // seconds each peak still holds
};
