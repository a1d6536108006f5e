#include "EqualizerStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Gains move and filters are redesigned once per sub-block of this many frames.
constexpr std::size_t subBlockFrames = 16;
// The time a gain takes to cross the whole range, -12 to +12 dB: quick enough to be heard at
// once, slow enough not to click.
constexpr double sweepSeconds = 0.02;
// A band run back to 0 dB keeps running this long, until the ring of its last boost or cut
// has died away; stopping it at once would cut that ring off with a step.
constexpr double tailSeconds = 0.25;
// Each band is as wide as this share of the distance to its nearest neighbour (in octaves):
// narrow enough that a band at +12 dB moves a tone two bands away by less than a decibel.
constexpr double widthShare = 0.8;
// Filter states below this are set to 0, so that a tail over silence never decays into
// denormal numbers, which are slow.
constexpr double denormalFloor = 1e-25;

double clampedGain(double decibels) {
    if (std::isnan(decibels))
        return 0.0;
    return std::clamp(decibels, -EqualizerStage::MaxGain, EqualizerStage::MaxGain);
}

// The quality factor of a peaking filter `octaves` wide between its half-gain points.
double qualityFor(double octaves) {
    const double ratio = std::exp2(octaves);
    return std::sqrt(ratio) / (ratio - 1.0);
}

double widthOf(std::size_t band) {
    const auto& f = EqualizerStage::Frequencies;
    const double below = band > 0 ? std::log2(f[band] / f[band - 1]) : INFINITY;
    const double above = band + 1 < f.size() ? std::log2(f[band + 1] / f[band]) : INFINITY;
    return widthShare * std::min(below, above);
}

float towards(float current, float target, float step) {
    if (current < target)
        return std::min(current + step, target);
    return std::max(current - step, target);
}

float amplitudeOf(float decibels) {
    return std::pow(10.0F, decibels / 20.0F);
}

} // namespace

EqualizerStage::EqualizerStage(int sampleRate)
    : sampleRate_(sampleRate),
      stepDb_(static_cast<float>(2.0 * MaxGain * subBlockFrames / (sweepSeconds * sampleRate))),
      tailFrames_(static_cast<std::size_t>(tailSeconds * sampleRate)) {
    for (std::size_t i = 0; i < BandCount; ++i) {
        Band& band = bands_[i];
        band.centre = Frequencies[i];
        band.q = qualityFor(widthOf(i));
        band.audible = Frequencies[i] < sampleRate / 2.0;
    }
}

void EqualizerStage::set(bool on, double preampDb, const Gains& bandsDb) {
    on_.store(on, std::memory_order_relaxed);
    preampTarget_.store(static_cast<float>(clampedGain(preampDb)), std::memory_order_relaxed);
    for (std::size_t i = 0; i < BandCount; ++i)
        bandTargets_[i].store(static_cast<float>(clampedGain(bandsDb[i])),
                              std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
}

void EqualizerStage::takeTargets() {
    const std::uint64_t generation = generation_.load(std::memory_order_acquire);
    if (generation == seenGeneration_)
        return;
    seenGeneration_ = generation;
    const bool on = on_.load(std::memory_order_relaxed);
    preampTo_ = on ? preampTarget_.load(std::memory_order_relaxed) : 0.0F;
    for (std::size_t i = 0; i < BandCount; ++i) {
        Band& band = bands_[i];
        band.target = on && band.audible ? bandTargets_[i].load(std::memory_order_relaxed) : 0.0F;
    }
}

bool EqualizerStage::running() const {
    return preamp_ != 0.0F || preampTo_ != 0.0F ||
           std::any_of(bands_.begin(), bands_.end(),
                       [](const Band& band) { return band.running(); });
}

void EqualizerStage::process(std::span<float> stereo) {
    takeTargets();
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t done = 0, count = 0; done < frames && running(); done += count) {
        // While a gain moves, its filter is redesigned every sub-block; with every gain at its
        // target the rest of the block goes in one run.
        count = std::min(moving() ? subBlockFrames : frames, frames - done);
        float* block = stereo.data() + 2 * done;
        const float preampFrom = preamp_;
        step(count);
        for (Band& band : bands_) {
            if (band.running())
                band.run(block, count);
        }
        applyPreamp(block, count, preampFrom, preamp_);
        limit(block, count);
    }
}

bool EqualizerStage::moving() const {
    return preamp_ != preampTo_ || std::any_of(bands_.begin(), bands_.end(), [](const Band& band) {
               return band.current != band.target;
           });
}

void EqualizerStage::step(std::size_t frames) {
    preamp_ = towards(preamp_, preampTo_, stepDb_);
    for (Band& band : bands_) {
        if (band.current != band.target) {
            band.current = towards(band.current, band.target, stepDb_);
            band.design(sampleRate_);
            if (band.current == 0.0F && band.target == 0.0F)
                band.tail = tailFrames_;
        } else if (band.current == 0.0F && band.tail > 0) {
            band.tail -= std::min(band.tail, frames);
            if (band.tail == 0)
                band.history = {};
        }
    }
}

void EqualizerStage::applyPreamp(float* stereo, std::size_t frames, float from, float to) const {
    if (from == 0.0F && to == 0.0F)
        return;
    const float start = amplitudeOf(from);
    const float slope = (amplitudeOf(to) - start) / static_cast<float>(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = start + slope * static_cast<float>(i + 1);
        stereo[2 * i] *= gain;
        stereo[2 * i + 1] *= gain;
    }
}

void EqualizerStage::limit(float* stereo, std::size_t frames) {
    constexpr float room = 1.0F - LimiterKnee;
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        const float magnitude = std::abs(stereo[i]);
        if (magnitude > LimiterKnee) {
            const float bent = LimiterKnee + room * std::tanh((magnitude - LimiterKnee) / room);
            stereo[i] = std::copysign(std::min(bent, 1.0F), stereo[i]);
        }
    }
}

void EqualizerStage::Band::design(int sampleRate) {
    // The peaking filter of the audio EQ cookbook: exactly `current` dB at its centre.
    const double amplitude = std::pow(10.0, current / 40.0);
    const double omega = 2.0 * std::numbers::pi * centre / sampleRate;
    const double alpha = std::sin(omega) / (2.0 * q);
    const double cosine = std::cos(omega);
    const double a0 = 1.0 + alpha / amplitude;
    b0 = (1.0 + alpha * amplitude) / a0;
    b1 = -2.0 * cosine / a0;
    b2 = (1.0 - alpha * amplitude) / a0;
    a1 = b1;
    a2 = (1.0 - alpha / amplitude) / a0;
}

void EqualizerStage::Band::run(float* stereo, std::size_t frames) {
    // Both channels in one pass: two independent recursions keep the processor busier than
    // one, whose every output waits on the one before.
    Memory& left = history[0];
    Memory& right = history[1];
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[2 * i] = filter(left, stereo[2 * i]);
        stereo[2 * i + 1] = filter(right, stereo[2 * i + 1]);
    }
    for (Memory* memory : {&left, &right}) {
        for (double& value : *memory) {
            if (std::abs(value) < denormalFloor)
                value = 0.0;
        }
    }
}

float EqualizerStage::Band::filter(Memory& memory, float sample) const {
    auto& [x1, x2, y1, y2] = memory;
    const double x = sample;
    // The previous output last: the sum of the other terms is ready before it is.
    const double y = (b0 * x + b1 * x1 + b2 * x2 - a2 * y2) - a1 * y1;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}
