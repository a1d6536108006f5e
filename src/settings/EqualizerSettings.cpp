#include "settings/EqualizerSettings.h"

#include "playback/EqualizerText.h"
#include "settings/SettingsContext.h"

#include <optional>

namespace {
Equalizer& equalizerOf(const SettingsContext& st) {
    return st.playback.equalizer;
}

QString booleanText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "true" and "false" exactly, as every other switch of the file.
std::optional<bool> booleanFromText(const QString& text) {
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

template <class T, class Set> bool takeIfRead(const std::optional<T>& read, Set set) {
    if (read)
        set(*read);
    return read.has_value();
}
} // namespace

namespace equalizerSettings {
TextValue on() {
    return {[](const SettingsContext& st) { return booleanText(equalizerOf(st).on()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(booleanFromText(text),
                                  [&](bool on) { equalizerOf(st).setOn(on); });
            }};
}

TextValue autoLoad() {
    return {[](const SettingsContext& st) { return booleanText(equalizerOf(st).autoLoad()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(booleanFromText(text),
                                  [&](bool autoLoad) { equalizerOf(st).setAutoLoad(autoLoad); });
            }};
}

TextValue preamp() {
    return {[](const SettingsContext& st) { return gainText(equalizerOf(st).preamp()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(gainFromText(text),
                                  [&](double gain) { equalizerOf(st).setPreamp(gain); });
            }};
}

TextValue bands() {
    return {[](const SettingsContext& st) { return bandsText(equalizerOf(st).bands()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(bandsFromText(text), [&](const Equalizer::Gains& bands) {
                    equalizerOf(st).setBands(bands);
                });
            }};
}
} // namespace equalizerSettings
