// What the playlist's list view and window do on the user's clicks, keys and drops.
#pragma once

class PlayerApp;
class PlaylistWindow;

void ConnectPlaylistEvents(PlayerApp& app, PlaylistWindow& window);
