// What the playback procedures keep between events: the title line's rotation and the
// jump-to-time dialog.
#pragma once

#include "windows/OwnedWindow.h"

class JumpToTimeDialog;

struct PlaybackState {
    // Out of line: deleting the dialog takes its whole type.
    PlaybackState();
    ~PlaybackState();

    // Rotation offset of a scrolling title, kept across ticks and titles.
    long scrollOffset = 0;
    // The jump-to-time dialog while it is open.
    OwnedWindow<JumpToTimeDialog> jumpToTime;
};
