// The volume restored at start from the stored left edge of the volume thumb, and the edge
// that is stored.
#pragma once

struct PlaybackContext;

// Places the thumb at `knobLeft` twips (limited to the bar) and sets the volume from it.
void RestoreVolume(PlaybackContext& pb, float knobLeft);
// The volume thumb's left edge in twips, as the key Vol stores it.
float VolumeThumbLeft(const PlaybackContext& pb);
