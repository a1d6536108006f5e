// What the playback procedures keep between events: the title line's rotation and the
// jump-to-time dialog.
#pragma once

#include <QPointer>

class JumpToTimeDialog;

struct PlaybackState {
    // Rotation offset of a scrolling title, kept across ticks and titles.
    long scrollOffset = 0;
    // The jump-to-time dialog while it is open.
    QPointer<JumpToTimeDialog> jumpToTime;
};
