// The equalizer on the mix the device plays: a preamp and ten peaking bands, each within
// ±12 dB, then a soft limiter that holds a boost under full scale. Any thread hands it new
// gains through atomics; the output thread moves towards them over a few milliseconds, so a
// change never clicks. While it is off (or every gain is 0 dB) and the bands' tails have died
// away it does not touch a sample.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

class EqualizerStage {
public:
    static constexpr std::size_t BandCount = 10;
    // The bands' centres in hertz, 60 Hz first.
    static constexpr std::array<double, BandCount> Frequencies{60,   170,  310,   600,   1000,
                                                               3000, 6000, 12000, 14000, 16000};
    static constexpr double MaxGain = 12.0;
    // Samples up to this magnitude pass the limiter untouched; louder ones bend towards 1.
    static constexpr float LimiterKnee = 0.95F;
    using Gains = std::array<double, BandCount>;

    explicit EqualizerStage(int sampleRate);

    // Any thread, never blocks. Off moves every gain back to 0 dB.
    void set(bool on, double preampDb, const Gains& bandsDb);

    // Output thread: equalizes interleaved stereo samples in place.
    void process(std::span<float> stereo);

private:
    // One peaking filter (direct form I, which tolerates coefficients changing under way).
    struct Band {
        double centre = 0.0;
        double q = 1.0;
        bool audible = false; // below half the device's rate
        float current = 0.0F; // dB, moving towards target
        float target = 0.0F;
        std::size_t tail = 0; // frames left to run at 0 dB before it rests
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
        using Memory = std::array<double, 4>; // x1, x2, y1, y2
        std::array<Memory, 2> history{};      // of each channel

        bool running() const { return current != 0.0F || target != 0.0F || tail > 0; }
        void design(int sampleRate);
        void run(float* stereo, std::size_t frames);
        float filter(Memory& memory, float sample) const;
    };

    void takeTargets();
    bool running() const;
    // Whether any gain is still on its way to its target.
    bool moving() const;
    // Moves every gain one step towards its target; false once nothing is left to do.
    void step(std::size_t frames);
    void applyPreamp(float* stereo, std::size_t frames, float from, float to) const;
    static void limit(float* stereo, std::size_t frames);

    int sampleRate_;
    float stepDb_;           // how far a gain moves in one sub-block
    std::size_t tailFrames_; // how long a band runs on at 0 dB before it rests

    // Handed over from any thread: each value on its own, then a new generation.
    std::atomic<bool> on_{false};
    std::atomic<float> preampTarget_{0.0F};
    std::array<std::atomic<float>, BandCount> bandTargets_{};
    std::atomic<std::uint64_t> generation_{0};

    // Output thread only.
    std::uint64_t seenGeneration_ = 0;
    float preamp_ = 0.0F; // dB
    float preampTo_ = 0.0F;
    std::array<Band, BandCount> bands_{};
};
