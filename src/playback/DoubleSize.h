// Double size: the player, playlist and equalizer windows drawn at twice their size, every
// skin pixel a 2 x 2 block, or back at their own size. The choice is an option the user keeps.
#pragma once

struct PlaybackContext;

// Draws the skinned windows at the size the options ask for.
void ApplyDoubleSize(PlaybackContext& pb);
// The user's choice: taken, shown and kept.
void SetDoubleSize(PlaybackContext& pb, bool on);
