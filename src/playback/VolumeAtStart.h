// The volume restored at start from the stored left edge of the volume knob.
#pragma once

class PlayerApp;

// Places the knob at `knobLeft` twips (limited to the bar) and sets the volume from it.
void RestoreVolume(PlayerApp& app, float knobLeft);
