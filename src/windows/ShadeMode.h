// Shade mode: a window collapsed to its 14-pixel title strip and expanded again. The player's
// and playlist's change only their height, and the shade button shows the piece for the new
// state; the equalizer's shows a strip of its own. Not remembered across starts.
#pragma once

class EqualizerWindow;
class PlayerWindow;
class PlaylistWindow;

// The player window; its resize docks the playlist window again.
void ShadeMain(PlayerWindow& window);
// The playlist window; its scroller is repainted.
void ShadePlaylist(PlaylistWindow& window);
// The equalizer window: its strip from eq_ex.bmp, or its full face.
void ShadeEqualizer(EqualizerWindow& window);
