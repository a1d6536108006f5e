// Hiding both windows into the notification area and bringing them back.
#pragma once

class PlayerApp;

// true: the player window normal and visible, the playlist too when OptShow is on.
// false: the playlist hidden, the player window minimised and hidden.
void ShowWindows(PlayerApp& app, bool show);
