// The position thumb, the elapsed time, seeking and skipping, and the slider drag step that
// the volume and balance thumbs share.
#pragma once

class PictureArea;
struct PlaybackContext;

// Slider geometry, twips.
namespace sliders {
constexpr long PosTrackLeft = 240;
constexpr long PosTrackWidth = 3720;
constexpr long VolTrackLeft = 1600;
constexpr long VolTrackWidth = 1020;
constexpr long VolEndGap = 40;
constexpr long BalTrackLeft = 2660;
constexpr long BalTrackWidth = 570;
constexpr long TwipsPerPixel = 15;
} // namespace sliders

// Puts a thumb's left edge at `left` twips; the area itself moves to the nearest pixel.
void PlaceThumb(PictureArea& thumb, long& thumbLeft, long left);
// A thumb's place along its track, 0 at the left end to 1 at the right. Each slider's value
// comes from its own thumb, never from another slider's last drag.
float SliderFraction(const PictureArea& thumb, long thumbLeft, long trackLeft, long trackWidth,
                     long endGap);
// Moves the thumb by the pointer at `x` twips inside it, kept on its track; returns its new
// place as SliderFraction gives it.
float DragSlider(PlaybackContext& pb, float x, PictureArea& thumb, long& thumbLeft, long trackLeft,
                 long trackWidth, long endGap);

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
