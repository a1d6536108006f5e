/*
 * Turns gains into text and back for storage. Reading is strict about form but lenient about
 * range: "20" becomes 12, while "loud" gives nothing.
 */
#include "playback/EqualizerText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

QString gainText(double decibels) {
    // QString::number writes the C locale's form whatever the user's locale is.
    return QString::number(decibels, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> gainFromText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return Equalizer::clamped(value);
}

QString bandsText(const Equalizer::Gains& bands) {
    QStringList values;
    for (const double gain : bands)
        values.append(gainText(gain));
    return values.join(QLatin1Char(','));
}

std::optional<Equalizer::Gains> bandsFromText(const QString& text) {
    // Empty parts are kept, so a gap between two commas counts as a value and then fails to read.
    const QStringList values = text.split(QLatin1Char(','));
    if (values.size() != Equalizer::BandCount)
        return std::nullopt;
    Equalizer::Gains bands{};
    for (int i = 0; i < Equalizer::BandCount; ++i) {
        const auto gain = gainFromText(values.at(i));
        if (!gain)
            return std::nullopt;
        bands.at(i) = *gain;
    }
    return bands;
}
