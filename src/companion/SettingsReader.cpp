/*
 * Turns the text held by the settings object into optional typed values. The missing-key marker is
 * filtered out first, then the typed reads parse what is left. Text that does not parse or a value
 * out of range gives the same empty result as a missing key, so callers need one fallback for all
 * three.
 */
#include "companion/SettingsReader.h"

#include "companion/Companion.h"

#include <cmath>
#include <limits>

namespace {
// What the companion's reader returns for a key it does not hold.
const QString Missing = QStringLiteral("Error");

std::optional<QString> unlessMissing(const QString& text) {
    return text == Missing ? std::nullopt : std::optional<QString>(text);
}

// Takes a double, which holds each int exactly, so the range is tested before the narrowing cast:
// 32767 passes and 32768 gives nothing.
std::optional<int16_t> inInt16Range(double value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}
} // namespace

std::optional<QString> SettingsReader::text(const QString& section, const QString& key) const {
    return unlessMissing(ini_.LoadIni(section, key));
}

std::optional<bool> SettingsReader::boolean(const QString& section, const QString& key) const {
    const auto stored = text(section, key);
    // An empty optional equals no string, so a missing key fails both comparisons and falls
    // through to the empty result.
    if (stored == QLatin1String("true"))
        return true;
    if (stored == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<float> SettingsReader::number(const QString& section, const QString& key) const {
    const auto stored = text(section, key);
    // Stays false when the key is missing, because no parse runs; one test then covers absent and
    // unreadable text.
    bool ok = false;
    const float value = stored ? stored->trimmed().toFloat(&ok) : 0.0f;
    return ok && std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

std::optional<int16_t> SettingsReader::integer(const QString& section, const QString& key) const {
    const auto stored = text(section, key);
    bool ok = false;
    const int value = stored ? stored->trimmed().toInt(&ok) : 0;
    return ok ? inInt16Range(value) : std::nullopt;
}

std::optional<int16_t> SettingsReader::roundedInteger(const QString& section,
                                                      const QString& key) const {
    const auto stored = text(section, key);
    bool ok = false;
    const double value = stored ? stored->trimmed().toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and is refused.
    return inInt16Range(std::nearbyint(value));
}

std::optional<QString> SettingsReader::colour(const QString& section, const QString& key,
                                              const QString& skinFolder) const {
    const QString stored = ini_.loadcolor(section, key, skinFolder);
    // The marker may come with the "#" a colour starts with.
    if (stored == QLatin1Char('#') + Missing)
        return std::nullopt;
    return unlessMissing(stored);
}
