#include "windows/ShowWindows.h"

#include "app/PlayerApp.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

void ShowWindows(PlayerApp& app, bool show) {
    PlayerWindow& player = app.frmMn();
    if (show) {
        player.setWindowState(player.windowState() & ~Qt::WindowMinimized);
        player.show();
        if (app.options.OptShow)
            app.frmPl().show();
    } else {
        app.frmPl().hide();
        player.setWindowState(player.windowState() | Qt::WindowMinimized);
        player.hide();
    }
}
