/*
 * Turns the newest samples into bar heights: they are windowed, transformed to a spectrum, their
 * power summed per band, and each sum mapped in decibels onto the bar. The constructor prepares
 * the window and the transform once. Each call to levels() then reuses the member buffers, so
 * calls on one object must not overlap. The bin ranges depend on the sample rate and are worked
 * out again only when it changes.
 */
#include "playback/SpectrumAnalyser.h"

#include "companion/FailurePolicy.h"

extern "C" {
#include <libavutil/tx.h>
}

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A full-scale sine through the Hann window puts this much power into its bins together
// (amplitude 1: a quarter for the half spectrum, times the window's energy N * 3/8, times N).
constexpr double fullScalePower = 3.0 / 32.0 * SpectrumAnalyser::WindowFrames *
                                  static_cast<double>(SpectrumAnalyser::WindowFrames);

std::array<float, SpectrumAnalyser::WindowFrames> hannWindow() {
    std::array<float, SpectrumAnalyser::WindowFrames> window{};
    for (std::size_t i = 0; i < window.size(); ++i)
        window[i] = static_cast<float>(
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                 static_cast<double>(window.size())));
    return window;
}

} // namespace

void SpectrumAnalyser::TxDeleter::operator()(AVTXContext* context) const {
    // FFmpeg takes the pointer's address and nulls it; here that is only the local copy.
    av_tx_uninit(&context);
}

SpectrumAnalyser::SpectrumAnalyser() : window_(hannWindow()) {
    AVTXContext* context = nullptr;
    av_tx_fn transform = nullptr;
    const float scale = 1.0F;
    if (av_tx_init(&context, &transform, AV_TX_FLOAT_RDFT, 0, static_cast<int>(WindowFrames),
                   &scale, 0) < 0) {
        qCDebug(lcFailure) << "no FFT of" << WindowFrames << "points: the analyser stays flat";
        return;
    }
    // Ownership passes to tx_ only after success; while it is null, levels() returns all zeros.
    tx_.reset(context);
    transform_ = transform;
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

double SpectrumAnalyser::edge(int bar) {
    // Centres at LowestCentre * ratio^i; edges halfway between them.
    const double ratio = std::pow(HighestCentre / LowestCentre, 1.0 / (BarCount - 1));
    return LowestCentre * std::pow(ratio, bar - 0.5);
}

SpectrumAnalyser::Levels SpectrumAnalyser::levels(std::span<const float> mono, int rate) {
    Levels heights{};
    if (!tx_ || rate <= 0)
        return heights;
    // bandsRate_ starts at 0 and such a rate has already returned, so the first usable call places
    // the bands.
    if (rate != bandsRate_)
        placeBands(rate);
    mono = mono.last(std::min(mono.size(), WindowFrames));
    // Silence (between tracks, a gap in a recording) needs no transform to show no bars.
    if (std::all_of(mono.begin(), mono.end(), [](float sample) { return sample == 0.0F; }))
        return heights;
    // Short input sits at the end of the buffer: with 1000 samples, the first 3096 places are
    // zeros.
    const std::size_t silence = WindowFrames - mono.size();
    std::fill_n(input_.begin(), silence, 0.0F);
    for (std::size_t i = 0; i < mono.size(); ++i)
        input_[silence + i] = mono[i] * window_[silence + i];
    transform_(tx_.get(), spectrum_.data(), input_.data(), sizeof(float));
    for (std::size_t bar = 0; bar < heights.size(); ++bar) {
        double power = 0.0;
        for (std::size_t bin = bands_[bar].first; bin < bands_[bar].end; ++bin) {
            const double re = spectrum_[2 * bin];
            const double im = spectrum_[2 * bin + 1];
            power += re * re + im * im;
        }
        // A band with no bins or no power keeps height 0, and the logarithm is not asked for zero.
        if (power <= 0.0)
            continue;
        const double decibels = 10.0 * std::log10(power / fullScalePower);
        // For example, -40 dB is halfway from -65 to -15, giving 16 * 25 / 50 = 8 pixels.
        const double height = MaxHeight * (decibels - FloorDb) / (TopDb - FloorDb);
        heights[bar] = static_cast<float>(std::clamp(height, 0.0, double{MaxHeight}));
    }
    return heights;
}

void SpectrumAnalyser::placeBands(int rate) {
    bandsRate_ = rate;
    const double binHz = static_cast<double>(rate) / WindowFrames;
    const double nyquist = rate / 2.0;
    for (int bar = 0; bar < BarCount; ++bar) {
        Bins& bins = bands_[static_cast<std::size_t>(bar)];
        const double low = edge(bar);
        const double high = std::min(edge(bar + 1), nyquist);
        if (low >= nyquist) {
            // Clears any range left from a higher rate.
            bins = {};
            continue;
        }
        // Rounding both edges up lets neighbours meet without sharing a bin: at 48 kHz bar 0 spans
        // about 33.9 to 47.2 Hz, which gives bins 3 and 4, and bar 1 starts at 5.
        bins.first = static_cast<std::size_t>(std::ceil(low / binHz));
        bins.end = std::min(BinCount, static_cast<std::size_t>(std::ceil(high / binHz)));
        if (bins.first >= bins.end) {
            // At 192 kHz bins are 46.875 Hz apart and bar 1 (47.2 to 65.9 Hz) holds none, so it
            // takes bin 1, nearest its 55.8 Hz middle, which bar 0 also sums.
            bins.first = std::min(
                BinCount - 1, static_cast<std::size_t>(std::lround(std::sqrt(low * high) / binHz)));
            bins.end = bins.first + 1;
        }
    }
}
