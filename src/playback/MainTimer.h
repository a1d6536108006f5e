// The player window's 200 ms heartbeat, tmrScroller.
#pragma once

struct PlaybackContext;

// One tick: the title line, the time digits and entry count, the position thumb, and the end
// of a track.
void MainTimerTick(PlaybackContext& pb);
