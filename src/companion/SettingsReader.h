// Typed reads of the settings file. The companion's reader answers a key it does not hold with
// a marker text; this is the one place that knows that text, so every caller sees a value or
// nothing.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class clsIni;

class SettingsReader {
public:
    explicit SettingsReader(clsIni& ini) : ini_(ini) {}

    // The stored text; nothing when the key is missing.
    std::optional<QString> text(const QString& section, const QString& key) const;
    // "true" and "false" exactly, case included; anything else is neither.
    std::optional<bool> boolean(const QString& section, const QString& key) const;
    // A finite single-precision number, as stored for a place in twips.
    std::optional<float> number(const QString& section, const QString& key) const;
    // A decimal whole number that fits in 16 bits.
    std::optional<int16_t> integer(const QString& section, const QString& key) const;
    // A number rounded to the nearest whole one (halves to even) that fits in 16 bits.
    std::optional<int16_t> roundedInteger(const QString& section, const QString& key) const;
    // A colour of the skin's playlist colour file in `skinFolder`, as written there; nothing
    // when the file or the key is missing.
    std::optional<QString> colour(const QString& section, const QString& key,
                                  const QString& skinFolder) const;

private:
    clsIni& ini_;
};
