// The equalizer's values as text, the one form the settings file and presets.ini share:
// decimal decibels in the C locale ("4.5", never "4,5"), the ten bands joined by commas with
// 60 Hz first.
#pragma once

#include "playback/Equalizer.h"

#include <QString>

#include <optional>

QString gainText(double decibels);
// A finite decimal number, held within ±12 dB; nothing for any other text.
std::optional<double> gainFromText(const QString& text);

QString bandsText(const Equalizer::Gains& bands);
// Exactly ten readable gains, or nothing: a list with a value missing or garbled would move
// the others to bands they were never set for.
std::optional<Equalizer::Gains> bandsFromText(const QString& text);
