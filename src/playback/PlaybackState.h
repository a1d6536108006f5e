// What the playback procedures keep between events: the slider drags, the thumb places, the
// title line's rotation and the Track menu's Pause item.
#pragma once

#include <QAction>
#include <QPointer>

class JumpToTimeDialog;

struct PlaybackState {
    PlaybackState() { pauseAction.setEnabled(false); }
    PlaybackState(const PlaybackState&) = delete;
    PlaybackState& operator=(const PlaybackState&) = delete;

    // Set from the left press on a thumb to its release; the title line then leaves the
    // value text alone.
    bool seekDragging = false;
    bool volumeDragging = false;
    bool balanceDragging = false;
    // Pointer x inside the pressed thumb at the press, twips.
    long sliderGrabX = 0;
    // Rotation offset of a scrolling title, kept across ticks and titles.
    long scrollOffset = 0;

    // Left edges of the three thumbs in twips. The areas move in whole pixels; the arithmetic
    // keeps twips so that its rounding does not drift.
    long positionThumbLeft = 240;
    long volumeThumbLeft = 2280;
    long balanceThumbLeft = 2840;

    // The Track menu's Pause item: the command menus show it, playback keeps it current.
    QAction pauseAction{QStringLiteral("Pa&use")};
    // The jump-to-time dialog while it is open.
    QPointer<JumpToTimeDialog> jumpToTime;
};
