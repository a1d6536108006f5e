// Skin archives dropped on the player window: copied into the skins directory and applied, and
// the new selection saved as if picked in the skin browser.
#pragma once

struct SettingsContext;

void ConnectSkinArchiveDrops(SettingsContext& st);
