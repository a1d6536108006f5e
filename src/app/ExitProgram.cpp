#include "app/ExitProgram.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCoreApplication>

void ExitProgram(PlayerApp& app) {
    // A failing step ends the program at once, without the steps after it.
    stopOnFailure([&] {
        ShowWindows(app.frmMn(), app.frmPl(), app.options.OptShow, true);
        app.EnablePlayerWindows(false);
        QCoreApplication::processEvents();
        app.companion.oGraph->GraphExit(app.options.OptGraph, app.options.OptTrans, &app.frmMn(),
                                        &app.frmPl());
        SaveSettings(app.settingsContext(), false);
        app.companion.oTray->RemoveTrayIcon();
    });
    QCoreApplication::exit(0);
}
