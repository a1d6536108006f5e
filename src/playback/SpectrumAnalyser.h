// The analyser's measurement of what is heard: the newest samples through a Hann window and a
// real FFT (FFmpeg's av_tx), their power summed in 19 bands whose centres are spaced evenly in
// log frequency from 40 Hz to 16 kHz, and each band's level in decibels, against a full-scale
// sine, mapped over a fixed range onto a bar 0 to 16 pixels high.
#pragma once

#include "skin/VisualizerPicture.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>

struct AVTXContext;

class SpectrumAnalyser {
public:
    static constexpr int BarCount = vispicture::BarCount;
    static constexpr float MaxHeight = vispicture::Rows;
    // 85 ms at 48 kHz: fine enough to tell the lowest bands apart.
    static constexpr std::size_t WindowFrames = 4096;
    static constexpr double LowestCentre = 40.0;
    static constexpr double HighestCentre = 16000.0;
    // The range of a bar, in dB against a full-scale sine: a band at TopDb or louder fills its
    // bar, one at FloorDb or quieter shows none. Music at an everyday volume puts its bands near
    // the middle.
    static constexpr double TopDb = -15.0;
    static constexpr double FloorDb = -65.0;
    using Levels = std::array<float, BarCount>;

    SpectrumAnalyser();
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    // The height of each bar, 0 to MaxHeight, for the newest WindowFrames of `mono` (fewer are
    // taken as silence before them) played at `rate` hertz. Bands above half the rate stay 0.
    Levels levels(std::span<const float> mono, int rate);

    // The lower edge of bar `bar` in hertz, halfway (in log frequency) between its centre and
    // the one below; edge(BarCount) is the upper edge of the last bar.
    static double edge(int bar);

private:
    struct TxDeleter {
        void operator()(AVTXContext* context) const;
    };
    using Transform = void (*)(AVTXContext*, void*, void*, std::ptrdiff_t);

    // The bins each bar sums, from its first to one past its last: every bin between its edges,
    // or the bin nearest its middle when it is narrower than a bin; none above half the rate.
    struct Bins {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    void placeBands(int rate);

    int bandsRate_ = 0;
    std::array<Bins, BarCount> bands_{};

    static constexpr std::size_t BinCount = WindowFrames / 2 + 1;
    // The transform's vector code runs only on buffers aligned for the widest registers; on
    // unaligned ones FFmpeg falls back to code three times slower.
    static constexpr std::size_t VectorAlignment = 64;

    std::unique_ptr<AVTXContext, TxDeleter> tx_;
    Transform transform_ = nullptr;
    std::array<float, WindowFrames> window_{};
    alignas(VectorAlignment) std::array<float, WindowFrames> input_{};
    // The transform's complex bins, real and imaginary parts in turn.
    alignas(VectorAlignment) std::array<float, 2 * BinCount> spectrum_{};
};
