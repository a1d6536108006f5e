// What the playback procedures work on: the transport, its commands and the playlist below it,
// the companion objects, the options, what playback keeps between events, the skin and the
// player window.
// The composition root makes one; the procedures above playback hand it on.
#pragma once

#include "companion/CompanionObjects.h"
#include "companion/Options.h"
#include "playback/Equalizer.h"
#include "playback/EqualizerPresets.h"
#include "playback/PlaybackState.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playback/Visualizer.h"
#include "playlist/PlaylistContext.h"

#include <functional>

class EqualizerWindow;
class PlayerWindow;
class PlaylistWindow;
class SkinEngine;

struct PlaybackContext {
    Transport& transport;
    // Every button, key, menu item and remote command gives its command through these.
    TransportActions& actions;
    // The equalizer's settings, which the equalizer window shows and the sound follows.
    Equalizer& equalizer;
    // The built-in presets and the user's, for the PRESETS menu and AUTO.
    EqualizerPresets& equalizerPresets;
    // The visualizer's choices, which its area changes and its feed draws by.
    Visualizer& visualizer;
    PlaylistContext& playlist;
    Companion& companion;
    // Mute and the playlist window's "shown" flag change from the player window.
    Options& options;
    PlaybackState& state;
    SkinEngine& skin;
    PlayerWindow& window;
    PlaylistWindow& playlistWindow;
    EqualizerWindow& equalizerWindow;
    // The one way out of the program, for the Exit commands of the player window and the
    // dialogs; the composition root sets it.
    std::function<void()> exitProgram;
    // Writes the settings (not the skin index) after a button changed an option.
    std::function<void()> saveSettings;
};
