// The position thumb, the elapsed time, seeking and skipping.
#pragma once

struct PlaybackContext;

// Timer steps: the thumb follows the playing position; the digits show the elapsed time and
// the playlist window its entry count.
void UpdatePosbar(PlaybackContext& pb);
void UpdateTimeDisplay(PlaybackContext& pb);

// Drags the position thumb and shows the seek text; returns the targeted second (0 with
// nothing loaded).
long SeekDrag(PlaybackContext& pb, float x, long duration);
// Seeks, unless paused or at or past the end.
void SeekTo(PlaybackContext& pb, long second);
// Skips `seconds` back or forward, also while paused; a skip past either end does nothing.
void SkipSeconds(PlaybackContext& pb, long seconds);
