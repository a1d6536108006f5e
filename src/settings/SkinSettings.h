// The skin's two settings: the skins directory and the index of the skin shown, under the keys
// the settings table gives them. The skin engine takes them as arguments; these read and
// record them.
#pragma once

#include <QString>

struct SettingsContext;

// Lists the stored skins directory and applies the stored skin, or the first one when the
// stored index names none. Each step runs even when an earlier one fails.
void RestoreSkin(SettingsContext& st);
// Makes `path` (or, when it is empty or unusable, the Skins folder beside the
// executable) the skins directory, lists it and records skinsFolder.
void SetSkinsDirectory(SettingsContext& st, const QString& path, bool selectFirst);
