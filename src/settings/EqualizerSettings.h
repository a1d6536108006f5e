// The keys of section Equalizer whose values the equalizer object holds: ON, AUTO, the preamp
// and the ten bands, as the settings table reads and writes them.
#pragma once

#include "settings/SettingsTable.h"

namespace equalizerSettings {
TextValue on();
TextValue autoLoad();
TextValue preamp();
TextValue bands();
} // namespace equalizerSettings
