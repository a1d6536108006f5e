#include "windows/ShowWindows.h"

#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

void ShowWindows(PlayerWindow& player, PlaylistWindow& playlist, bool withPlaylist, bool show) {
    if (show) {
        player.setWindowState(player.windowState() & ~Qt::WindowMinimized);
        player.show();
        if (withPlaylist)
            playlist.show();
    } else {
        playlist.hide();
        player.setWindowState(player.windowState() | Qt::WindowMinimized);
        player.hide();
    }
}
