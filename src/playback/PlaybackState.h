// What the playback procedures keep between events: the title line's rotation, the two menu
// items whose state playback and the settings keep (Pause and Mute) and the jump-to-time
// dialog.
#pragma once

#include <QAction>
#include <QPointer>

class JumpToTimeDialog;

struct PlaybackState {
    PlaybackState() {
        pauseAction.setObjectName(QStringLiteral("mnuTPa"));
        pauseAction.setEnabled(false);
        muteAction.setObjectName(QStringLiteral("mnuMuteP"));
        muteAction.setCheckable(true);
    }
    PlaybackState(const PlaybackState&) = delete;
    PlaybackState& operator=(const PlaybackState&) = delete;

    // Rotation offset of a scrolling title, kept across ticks and titles.
    long scrollOffset = 0;

    // The Track menu's Pause item: the command menus show it, playback keeps it current.
    QAction pauseAction{QStringLiteral("Pa&use")};
    // The Mute menu's item: its check mark shows the mute state. The item toggles on its own
    // mark; loading and applying the settings set the mark.
    QAction muteAction{QStringLiteral("Mute")};
    // The jump-to-time dialog while it is open.
    QPointer<JumpToTimeDialog> jumpToTime;
};
