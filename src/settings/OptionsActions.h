// What the options dialog does: opening, applying, transparency, top-most, the tray icon
// picture and the file-type page.
#pragma once

#include <cstdint>

class OptionsDialog;
class PlayerApp;

void OpenOptions(PlayerApp& app);
// Takes every control into the settings, applies and saves them.
void ApplyOptions(PlayerApp& app);
// Opacity of both player windows; 0 means opaque.
void SetTransparency(PlayerApp& app, uint8_t& level);
void TopMostOn(PlayerApp& app);
void TopMostOff(PlayerApp& app);
// The player window's icon, the tray icon and the preview become picture OptIcon.
void SetTrayIcon(PlayerApp& app);
void SelectAllTypes(OptionsDialog& dialog, bool flag);
// Associates each selected type of the Registry page; stops at the first failure.
void AssociateSelectedTypes(PlayerApp& app);
void ShowPluginAbout(PlayerApp& app);
