#include "app/ExitProgram.h"

#include "companion/FailurePolicy.h"
#include "companion/Options.h"
#include "companion/WindowEffectsAdapter.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCoreApplication>

void ExitProgram(SettingsContext& st) {
    // A failing step ends the program at once, without the steps after it.
    stopOnFailure([&] {
        ShowWindows(st.playback.window, st.playback.playlistWindow,
                    st.playback.options.showPlaylist, true);
        st.playback.playlist.enablePlayerWindows(false);
        QCoreApplication::processEvents();
        const Options& options = st.playback.options;
        WindowEffectsAdapter(need(st.playback.companion.oGraph))
            .exitEffect(options.exitEffect, options.opacity, &st.playback.window,
                        &st.playback.playlistWindow);
        // An exit before the start's hand-over (a session ending while the splash shows) takes
        // the stored settings first: saving the defaults would write over the user's.
        if (st.handOverPending)
            LoadSettings(st, true, &st.playback.window);
        SaveSettings(st, false);
        need(st.playback.companion.oTray).RemoveTrayIcon();
    });
    QCoreApplication::exit(0);
}
