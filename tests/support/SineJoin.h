// How one continuous sine came out after it was played as several files one after another:
// where its sound begins and ends, the longest silence within it, and how far it strays from
// a single unbroken sine of its pitch. A gap, a repeated or a lost stretch at a join shifts
// the phase of everything after it, so the fitted sine no longer matches both sides.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sinejoin {

// 441 Hz fits a whole number of periods into each second (441): a cut at a whole second falls
// on a rising zero.
constexpr double hertz = 441.0;

// The ffmpeg source of the stretch of the sine (amplitude 0.5, stereo) that starts at `offset`
// seconds and lasts `seconds`, at `sampleRate`.
inline QString source(double offset, double seconds, int sampleRate) {
    return QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%1*(t+%2)):s=%3:c=stereo:d=%4")
        .arg(hertz)
        .arg(offset)
        .arg(sampleRate)
        .arg(seconds);
}

// A kind of file the halves are made as: the row's name, the extension, ffmpeg's options.
struct Kind {
    const char* row;
    const char* extension;
    QStringList options;
};

inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {"wav", "wav", {}},
        {"flac", "flac", {"-c:a", "flac"}},
        {"mp3 (LAME)", "mp3", {"-c:a", "libmp3lame", "-b:a", "192k"}},
        {"ogg vorbis", "ogg", {"-c:a", "libvorbis", "-b:a", "128k"}},
        {"opus", "opus", {"-c:a", "libopus", "-b:a", "96k"}},
    };
    return list;
}

// A sample this close to zero is silent; the sines measured move by far more than this
// from one sample to the next, so two silent samples in a row are a gap.
constexpr double silent = 1e-3;

struct Measured {
    bool sounded = false;
    double seconds = 0.0;           // from where the sine begins to its last sound
    std::size_t longestSilence = 0; // frames, within the sound
    double silenceAt = 0.0;         // seconds from the beginning to where it ends
    double amplitude = 0.0;         // of the fitted sine
    double largestDeviation = 0.0;  // from the fitted sine, as a share of its amplitude
    double deviationAt = 0.0;       // seconds from the beginning
};

// `stereo`: interleaved frames at `rate`; the left channel is measured. The sine is expected
// to start at phase 0 (rising); its first `settleFrames` frames (a fade-in) are left out of
// the fit, the silence and the deviation.
inline Measured measure(std::span<const float> stereo, int rate, double hertz,
                        std::size_t settleFrames) {
    Measured result;
    const std::size_t frames = stereo.size() / 2;
    const auto at = [&](std::size_t frame) { return static_cast<double>(stereo[2 * frame]); };
    std::size_t first = 0;
    while (first < frames && std::abs(at(first)) <= silent)
        ++first;
    if (first == frames)
        return result;
    std::size_t last = frames - 1;
    while (std::abs(at(last)) <= silent)
        --last;
    const std::size_t from = std::min(first + settleFrames, last);

    // Least squares for A·sin(ω(n - first) - φ) over the settled sound.
    const double omega = 2.0 * M_PI * hertz / rate;
    double a = 0.0;
    double b = 0.0;
    for (std::size_t n = from; n <= last; ++n) {
        const double phase = omega * static_cast<double>(n - first);
        a += at(n) * std::cos(phase);
        b += at(n) * std::sin(phase);
    }
    const auto count = static_cast<double>(last - from + 1);
    const double phi = std::atan2(-a, b);
    result.amplitude = 2.0 * std::hypot(a, b) / count;
    const auto ideal = [&](std::size_t n) {
        return result.amplitude * std::sin(omega * static_cast<double>(n - first) - phi);
    };

    // The sine begins at the last rising zero of the fit at or before the first sound.
    const double period = rate / hertz;
    const double zero = static_cast<double>(first) + phi / omega;
    const double begin = zero - period * std::ceil((zero - static_cast<double>(first)) / period);
    result.sounded = true;
    result.seconds = (static_cast<double>(last + 1) - begin) / rate;

    std::size_t run = 0;
    const auto since = [&](std::size_t n) { return (static_cast<double>(n) - begin) / rate; };
    for (std::size_t n = from; n <= last; ++n) {
        run = std::abs(at(n)) <= silent ? run + 1 : 0;
        if (run > result.longestSilence) {
            result.longestSilence = run;
            result.silenceAt = since(n);
        }
    }
    for (std::size_t n = from; n <= last; ++n) {
        const double deviation = std::abs(at(n) - ideal(n));
        if (deviation > result.largestDeviation) {
            result.largestDeviation = deviation;
            result.deviationAt = since(n);
        }
    }
    if (result.amplitude > 0.0)
        result.largestDeviation /= result.amplitude;
    return result;
}

} // namespace sinejoin
