/*
 * Supplies the settings table with getters and setters for the values that the visualizer object
 * holds. A getter writes the present value as text; a setter parses the stored text and hands it
 * on only if it could be read. The lambdas capture nothing, so that they convert to the plain
 * function pointers of TextValue, and reach the visualizer through the context.
 */
#include "settings/VisualizerSettings.h"

#include "playback/Visualizer.h"
#include "settings/SettingText.h"
#include "settings/SettingsContext.h"

using namespace settingtext;

namespace {
// The context's const does not extend to the visualizer, so getters and setters share this helper.
Visualizer& visualizerOf(const SettingsContext& st) {
    return st.playback.visualizer;
}

// The number a choice is kept as: its place in its enumeration.
template <class Choice> QString numberText(Choice choice) {
    // The file keeps these numbers, so reordering an enumeration would change what stored settings
    // mean.
    return QString::number(static_cast<int>(choice));
}
} // namespace

namespace visualizerSettings {
TextValue mode() {
    return {[](const SettingsContext& st) { return numberText(visualizerOf(st).mode()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(
                    choiceFromText(text, static_cast<int>(VisualizerMode::Off)),
                    [&](int mode) { visualizerOf(st).setMode(static_cast<VisualizerMode>(mode)); });
            }};
}

TextValue peaks() {
    return {[](const SettingsContext& st) { return booleanText(visualizerOf(st).peaks()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(booleanFromText(text),
                                  [&](bool on) { visualizerOf(st).setPeaks(on); });
            }};
}

TextValue falloff() {
    return {[](const SettingsContext& st) { return numberText(visualizerOf(st).falloff()); },
            [](SettingsContext& st, const QString& text) {
                return takeIfRead(choiceFromText(text, static_cast<int>(Falloff::Fast)),
                                  [&](int falloff) {
                                      visualizerOf(st).setFalloff(static_cast<Falloff>(falloff));
                                  });
            }};
}
} // namespace visualizerSettings
