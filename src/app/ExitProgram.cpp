#include "app/ExitProgram.h"

#include "companion/FailurePolicy.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCoreApplication>

void ExitProgram(SettingsContext& st) {
    // A failing step ends the program at once, without the steps after it.
    stopOnFailure([&] {
        ShowWindows(st.playback.window, st.playback.playlistWindow, st.playback.options.OptShow,
                    true);
        st.playback.playlist.enablePlayerWindows(false);
        QCoreApplication::processEvents();
        st.playback.companion.oGraph->GraphExit(st.playback.options.OptGraph,
                                                st.playback.options.OptTrans, &st.playback.window,
                                                &st.playback.playlistWindow);
        SaveSettings(st, false);
        st.playback.companion.oTray->RemoveTrayIcon();
    });
    QCoreApplication::exit(0);
}
