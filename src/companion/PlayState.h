// The play state as the program speaks of it, read from the engine's Playstate number.
#pragma once

#include "companion/Companion.h"

enum class PlayState { Stopped, Playing, Paused };

// The engine reports 1 while playing and 2 while paused; anything else is neither (stopped,
// ended or nothing loaded).
inline PlayState playStateOf(const clsMCI& engine) {
    switch (engine.Playstate()) {
    case 1:
        return PlayState::Playing;
    case 2:
        return PlayState::Paused;
    default:
        return PlayState::Stopped;
    }
}
