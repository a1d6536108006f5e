// Reading the settings file into the live settings (and the options dialog's controls), and
// writing them back.
#pragma once

#include <QString>

#include <optional>

class clsIni;
struct SettingsContext;
class QWidget;

// Reads everything; with `apply` also restores window places, volume and visibility.
void LoadSettings(SettingsContext& st, bool apply, QWidget* owner);
// The stored volume and mute, for the engine before anything plays: a file given on the
// command line is heard at them from its first sample.
void LoadSoundSettings(SettingsContext& st);
// Writes every setting; the skin index only when `withSkin`. Stops at the first failure.
void SaveSettings(SettingsContext& st, bool withSkin);

// "true" and "false" exactly; anything else, a missing key included, is neither.
std::optional<bool> readBoolSetting(clsIni& ini, const QString& section, const QString& key);
// A number, as a stored single-precision number or decimal text; nothing otherwise.
std::optional<float> readNumberSetting(clsIni& ini, const QString& section, const QString& key);
// The opacity a stored Trans gives: 0, above 255 and not a number give 255; a negative value
// gives nothing (the opacity keeps its value).
std::optional<uint8_t> opacityFromSetting(const QString& text);
