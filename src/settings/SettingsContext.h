// What the settings procedures and the options dialog work on: playback and everything below
// it, where the program ships (for the autostart entry and the file associations), and the
// options dialog while it exists. The composition root makes one.
#pragma once

#include "playback/PlaybackContext.h"
#include "windows/OwnedWindow.h"

#include <QString>

class OptionsDialog;

struct SettingsContext {
    PlaybackContext& playback;
    // The folder of the running executable, and the executable's name without extension.
    QString appFolder;
    QString exeName;
    // The companion library, for registering its classes again from the options dialog.
    QString companionLibraryPath;
    // Made on first use; it deletes itself when closed, and the guard notices.
    OwnedWindow<OptionsDialog> optionsDialog;
    // The splash shows and the hand-over has not applied the stored settings yet: the live
    // values are still defaults and the windows unplaced, so a save now (an exit as a desktop
    // ends its session during the start, a volume set over the bus) must not write them over
    // the user's.
    bool handOverPending = false;
};
