// The position thumb and the elapsed time; the seeking itself is the transport's.
#pragma once

struct PlaybackContext;

// Timer steps: the thumb follows the playing position; the digits show the elapsed time (or,
// with the TimeLeft option, the time left of a track whose length is known) and the playlist
// window its entry count.
void UpdatePosbar(PlaybackContext& pb);
void UpdateTimeDisplay(PlaybackContext& pb);

// Drags the position thumb and shows the seek text; returns the targeted second (0 with
// nothing loaded).
long SeekDrag(PlaybackContext& pb, float x, long duration);
