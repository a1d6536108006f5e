// The volume restored at start from the stored left edge of the volume thumb, and the edge
// that is stored.
#pragma once

class PlayerApp;

// Places the thumb at `knobLeft` twips (limited to the bar) and sets the volume from it.
void RestoreVolume(PlayerApp& app, float knobLeft);
// The volume thumb's left edge in twips, as the key Vol stores it.
float VolumeThumbLeft(const PlayerApp& app);
