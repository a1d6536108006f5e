// What the playback procedures keep between events: the slider drags, the thumb places, the
// title line's rotation and the Track menu's Pause item.
#pragma once

#include <QAction>
#include <QPointer>

class JumpToTimeDialog;

struct PlaybackState {
    PlaybackState() { mnuTPa.setEnabled(false); }
    PlaybackState(const PlaybackState&) = delete;
    PlaybackState& operator=(const PlaybackState&) = delete;

    // Set from the left press on a thumb to its release; the title line then leaves the
    // value text alone.
    bool SeekDragging = false;
    bool VolDragging = false;
    bool BalDragging = false;
    // Pointer x inside the pressed thumb at the press, twips.
    long SliderGrabX = 0;
    // Rotation offset of a scrolling title, kept across ticks and titles.
    long ScrollPos = 0;

    // Left edges of the three thumbs in twips. The areas move in whole pixels; the arithmetic
    // keeps twips so that its rounding does not drift.
    long MSliLeft = 240;
    long MVolLeft = 2280;
    long MBalLeft = 2840;

    // The Track menu's Pause item: the command menus show it, playback keeps it current.
    QAction mnuTPa{QStringLiteral("Pa&use")};
    // The jump-to-time dialog while it is open.
    QPointer<JumpToTimeDialog> frmTim;
};
