// The keys of section Visualizer, whose values the visualizer object holds: Mode (0 the
// analyser, 1 the oscilloscope, 2 off), Peaks, and Falloff (0 slow, 1 fast).
#pragma once

#include "settings/SettingsTable.h"

namespace visualizerSettings {
TextValue mode();
TextValue peaks();
TextValue falloff();
} // namespace visualizerSettings
