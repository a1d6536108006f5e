/*
 * Holds the equalizer's values and signals real changes alone: each setter compares the new value
 * with the held one and returns silently when they are equal. Gains pass through clamped first, so
 * 15 dB written over a held 12 changes nothing.
 */
#include "playback/Equalizer.h"

#include <algorithm>
#include <cmath>

double Equalizer::clamped(double decibels) {
    // NaN has to be caught here: std::clamp would hand it back, and as it never equals itself, the
    // setters would signal on every call.
    if (!std::isfinite(decibels))
        return std::isnan(decibels) ? 0.0 : std::copysign(MaxGain, decibels);
    return std::clamp(decibels, -MaxGain, MaxGain);
}

void Equalizer::setOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    emit soundChanged();
}

void Equalizer::setAutoLoad(bool autoLoad) {
    if (autoLoad == autoLoad_)
        return;
    autoLoad_ = autoLoad;
    emit autoLoadChanged(autoLoad);
}

void Equalizer::setPreamp(double decibels) {
    const double gain = clamped(decibels);
    if (gain == preamp_)
        return;
    preamp_ = gain;
    emit soundChanged();
}

void Equalizer::setBand(int index, double decibels) {
    // Going through setBands gives one band the same clamping and comparison; at() throws on an
    // index outside 0 to 9 before anything changes.
    Gains gains = bands_;
    gains.at(index) = decibels;
    setBands(gains);
}

void Equalizer::setBands(const Gains& decibels) {
    Gains gains;
    std::transform(decibels.begin(), decibels.end(), gains.begin(), clamped);
    if (gains == bands_)
        return;
    bands_ = gains;
    emit soundChanged();
}
