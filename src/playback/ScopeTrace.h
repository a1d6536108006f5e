// The oscilloscope's trace: the newest ten milliseconds or so of what is heard, one dot per
// column of the visualizer area, at the row of the sample's value (full scale reaches the top
// and bottom rows; silence lies on the centre line between rows 7 and 8).
#pragma once

#include "skin/VisualizerPicture.h"

#include <span>

namespace scopetrace {

using vispicture::Columns;
using vispicture::Rows;
using vispicture::Trace;

// Columns take every `stride`-th sample of the newest ones in `mono`, played at `rate` hertz.
Trace trace(std::span<const float> mono, int rate);
// The row a sample's value is drawn in.
int rowOf(float value);
// A trace of silence.
Trace flat();

} // namespace scopetrace
