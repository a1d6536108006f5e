/*
 * Each call flips its window's shaded state, so a second call undoes the first; for the player and
 * the playlist the shade button is then set from the window's new state.
 */
#include "windows/ShadeMode.h"

#include "companion/FailurePolicy.h"
#include "skin/Scroller.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

void ShadeMain(PlayerWindow& window) {
    window.setShaded(!window.isShaded());
    window.shadeButton()->setShaded(window.isShaded());
}

void ShadePlaylist(PlaylistWindow& window) {
    window.setShaded(!window.isShaded());
    window.shadeButton()->setShaded(window.isShaded());
    skipOnFailure([&] { window.scroller()->Update(); });
}

void ShadeEqualizer(EqualizerWindow& window) {
    window.setShaded(!window.isShaded());
}
