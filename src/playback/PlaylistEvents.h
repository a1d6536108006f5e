// What the playlist's list view and window do on the user's clicks, keys and drops: the list's
// events, the mini transport, the title-bar buttons and the scroller. The five menu buttons
// belong to the command menus.
#pragma once

struct PlaybackContext;
class PlaylistWindow;

void ConnectPlaylistEvents(PlaybackContext& pb, PlaylistWindow& window);
