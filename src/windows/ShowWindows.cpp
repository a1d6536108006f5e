/*
 * Restores or puts away the player and playlist windows, choosing the taskbar when there is no
 * notification area.
 */
#include "windows/ShowWindows.h"

#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

void ShowWindows(PlayerWindow& player, PlaylistWindow& playlist, bool withPlaylist, bool show) {
    if (show) {
        player.leaveTaskbar();
        // Clears only the minimised bit and keeps the window's other state bits.
        player.setWindowState(player.windowState() & ~Qt::WindowMinimized);
        player.show();
        if (withPlaylist)
            playlist.show();
    } else {
        playlist.hide();
        if (!player.hasNotificationArea()) {
            player.minimizeToTaskbar();
            return;
        }
        player.setWindowState(player.windowState() | Qt::WindowMinimized);
        player.hide();
    }
}
