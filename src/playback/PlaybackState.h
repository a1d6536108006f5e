// What the playback procedures keep between events: the title line's rotation, the Track
// menu's Pause item and the jump-to-time dialog.
#pragma once

#include <QAction>
#include <QPointer>

class JumpToTimeDialog;

struct PlaybackState {
    PlaybackState() { pauseAction.setEnabled(false); }
    PlaybackState(const PlaybackState&) = delete;
    PlaybackState& operator=(const PlaybackState&) = delete;

    // Rotation offset of a scrolling title, kept across ticks and titles.
    long scrollOffset = 0;

    // The Track menu's Pause item: the command menus show it, playback keeps it current.
    QAction pauseAction{QStringLiteral("Pa&use")};
    // The jump-to-time dialog while it is open.
    QPointer<JumpToTimeDialog> jumpToTime;
};
