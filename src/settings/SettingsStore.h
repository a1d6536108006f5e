// Reading the settings file into the live settings (and the options dialog's controls), and
// writing them back, key by key as the settings table lists them.
#pragma once

#include "settings/SettingsTable.h"

#include <QString>

#include <optional>

struct SettingsContext;
class QWidget;

// Reads everything; with `apply` also restores window places, volume and visibility.
void LoadSettings(SettingsContext& st, bool apply, QWidget* owner);
// The keys read at `moment` of the start, into the live settings only: the options dialog
// does not exist yet.
void LoadStartSettings(SettingsContext& st, StartRead moment);
// The stored volume and mute, for the engine before anything plays: a file given on the
// command line is heard at them from its first sample.
void LoadSoundSettings(SettingsContext& st);
// The settings file the companion's settings object reads and writes.
QString settingsFilePath();
// Writes every setting; the skin index only when `withSkin`. Stops at the first failure, which
// is a warning that names the file. Nothing is written while the start's hand-over is pending.
void SaveSettings(SettingsContext& st, bool withSkin);
// Takes every control of the options dialog that stands for a key into the live settings,
// and sets going what the new values change.
void TakeDialogSettings(SettingsContext& st);

// The opacity a stored Trans gives: 0, above 255, missing and not a number give 255; a
// negative value gives nothing (the opacity keeps its value).
std::optional<uint8_t> opacityFromSetting(const std::optional<QString>& text);
