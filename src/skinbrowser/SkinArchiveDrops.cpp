#include "skinbrowser/SkinArchiveDrops.h"

#include "companion/FailurePolicy.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"
#include "windows/SkinEngine.h"

void ConnectSkinArchiveDrops(SettingsContext& st) {
    SkinEngine& skin = st.playback.skin;
    QObject::connect(&st.playback.window, &PlayerWindow::archiveDropped, &skin,
                     &SkinEngine::AddSkinArchive);
    // The index is saved with the entry it now names, or the next start would show another.
    QObject::connect(&skin, &SkinEngine::archiveAdded, &skin,
                     [&st] { skipOnFailure([&] { SaveSettings(st, true); }); });
}
