// What the playlist's list view and window do on the user's clicks, keys and drops.
#pragma once

struct PlaybackContext;
class PlaylistWindow;

void ConnectPlaylistEvents(PlaybackContext& pb, PlaylistWindow& window);
