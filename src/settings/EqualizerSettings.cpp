/*
 * Each function builds a pair of lambdas for the settings table: one writes a value of the
 * equalizer as text, the other reads text back and sets it. Neither keeps any state; both reach
 * the equalizer through the context they are handed. The second answers false for text that cannot
 * be read and then leaves the equalizer untouched.
 */
#include "settings/EqualizerSettings.h"

#include "playback/EqualizerText.h"
#include "settings/SettingText.h"
#include "settings/SettingsContext.h"

using namespace settingtext;

namespace {
Equalizer& equalizerOf(const SettingsContext& st) {
    return st.playback.equalizer;
}
} // namespace

namespace equalizerSettings {
TextValue on() {
    return {[](const SettingsContext& st) { return booleanText(equalizerOf(st).on()); },
            [](SettingsContext& st, const QString& text) {
                // "true" calls setOn(true) and answers true; "yes" reads as nothing, so setOn is
                // not called and the answer is false.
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
                // The bands are set in one call, after the whole text has been read.
                return takeIfRead(bandsFromText(text), [&](const Equalizer::Gains& bands) {
                    equalizerOf(st).setBands(bands);
                });
            }};
}
} // namespace equalizerSettings
