// The skin's two settings: the skins directory (key SPath) and the index of the skin shown
// (key Skin). The skin engine takes them as arguments; these read and record them.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct SettingsContext;

// Lists the stored skins directory and applies the stored skin, or the first one when the
// stored index names none. Each step runs even when an earlier one fails.
void RestoreSkin(SettingsContext& st);
// Makes `path` (or, when it is "Error", empty or unusable, the Skins folder beside the
// executable) the skins directory, lists it and records OptSPath.
void SetSkinsDirectory(SettingsContext& st, const QString& path, bool selectFirst);
// The stored skin index as a 16-bit number, halves rounding to even; nothing for text that is
// no number or out of range.
std::optional<int16_t> storedSkinIndex(const QString& text);
