// The pictures of the player window's visualizer area (76 x 16), in the skin's visualizer
// colours. The analyser: 19 bars, 3 pixels wide with 1 pixel between them, each pixel row of
// a bar in the colour of its row (lines 2 at the top to 17 at the bottom), a peak dot over each
// bar (line 23), on the background (line 0) with its dots (line 1). The oscilloscope: one dot
// per column, coloured by its distance from the centre line (line 18 beside it to 22 at the
// top and bottom rows), on the same background.
#pragma once

#include "skin/VisColours.h"

#include <QImage>
#include <QRect>

#include <array>

namespace vispicture {

// The area's place on the player window's face.
inline constexpr QRect Place{24, 43, 76, 16};
constexpr int Columns = 76;
constexpr int Rows = 16;
constexpr int BarCount = 19;
constexpr int BarWidth = 3;
constexpr int BarPitch = 4;

struct Spectrum {
    std::array<int, BarCount> bars{};  // heights in pixels, 0 to Rows
    std::array<int, BarCount> peaks{}; // heights of the peak dots; 0 draws none
    bool showPeaks = true;
};

using Trace = std::array<int, Columns>; // the row of each column's dot, 0 at the top

QImage spectrum(const Spectrum& spectrum, const VisColours& colours);
QImage scope(const Trace& trace, const VisColours& colours);
// The line of the colour a scope dot in `row` takes.
int scopeColourLine(int row);

} // namespace vispicture
