// What the options dialog does: opening, applying, transparency, top-most, the tray icon
// picture and the file-type page.
#pragma once

#include <cstdint>

class OptionsDialog;
struct SettingsContext;

void OpenOptions(SettingsContext& st);
// Takes every control into the settings, applies and saves them.
void ApplyOptions(SettingsContext& st);
// Opacity of the player and playlist windows; 0 means opaque.
void SetTransparency(SettingsContext& st, uint8_t& level);
void TopMostOn(SettingsContext& st);
void TopMostOff(SettingsContext& st);
// The player window's icon, the tray icon and the preview become picture trayIcon.
void SetTrayIcon(SettingsContext& st);
void SelectAllTypes(OptionsDialog& dialog, bool flag);
// Associates each selected type of the Registry page; stops at the first failure.
void AssociateSelectedTypes(SettingsContext& st);
void ShowPluginAbout(SettingsContext& st);
