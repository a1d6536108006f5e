#include "windows/ShadeMode.h"

#include "companion/FailurePolicy.h"
#include "skin/Scroller.h"
#include "windows/PlayerPainter.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistPainter.h"
#include "windows/PlaylistWindow.h"

void ShadeMain(PlayerWindow& window, PlayerPainter painter) {
    window.setShaded(!window.isShaded());
    painter.PaintShadeState(window.isShaded());
}

void ShadePlaylist(PlaylistWindow& window, PlaylistPainter painter) {
    window.setShaded(!window.isShaded());
    painter.PaintPlShadeState(window.isShaded());
    skipOnFailure([&] { window.scroller()->Update(); });
}
