// Shade mode: a window collapsed to its 14-pixel title strip and expanded again. Only the
// height changes; the shade button shows the piece for the new state. Not remembered across
// starts.
#pragma once

class PlayerWindow;
class PlaylistWindow;

// The player window; its resize docks the playlist window again.
void ShadeMain(PlayerWindow& window);
// The playlist window; its scroller is repainted.
void ShadePlaylist(PlaylistWindow& window);
