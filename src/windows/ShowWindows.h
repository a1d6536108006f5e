// Hiding both windows into the notification area and bringing them back.
#pragma once

class PlayerWindow;
class PlaylistWindow;

// true: the player window normal and visible, the playlist too when `withPlaylist` (the
// playlist window is shown by the user's choice). false: the playlist hidden, the player
// window minimised and hidden in the notification area; on a desktop without one, minimised
// into the taskbar, from where the user brings both back. Shade mode stays as it is.
void ShowWindows(PlayerWindow& player, PlaylistWindow& playlist, bool withPlaylist, bool show);
