/*
 * Draws each visualizer frame as a new image: the dotted background first, then the bars and peaks
 * or the trace over it. Input heights and rows are clamped to the picture, because pixels are
 * written straight into its rows without a bounds check.
 */
#include "skin/VisualizerPicture.h"

#include <algorithm>
#include <cstdlib>

namespace vispicture {

namespace {

// Pixels are written through the rows, not setPixel: a picture is drawn for every frame.
QRgb* row(QImage& picture, int y) {
    // The cast relies on Format_RGB32, whose pixels are 32 bits wide like QRgb.
    return reinterpret_cast<QRgb*>(picture.scanLine(y));
}

QImage background(const VisColours& colours) {
    QImage picture(Columns, Rows, QImage::Format_RGB32);
    picture.fill(colours[VisColours::Background]);
    for (int y = 1; y < Rows; y += 2) {
        QRgb* pixels = row(picture, y);
        for (int x = 1; x < Columns; x += 2)
            pixels[x] = colours[VisColours::BackgroundDots];
    }
    return picture;
}

void fillRow(QImage& picture, int left, int y, QRgb colour) {
    std::fill_n(row(picture, y) + left, BarWidth, colour);
}

} // namespace

QImage spectrum(const Spectrum& spectrum, const VisColours& colours) {
    QImage picture = background(colours);
    for (int bar = 0; bar < BarCount; ++bar) {
        const int left = bar * BarPitch;
        const int height = std::clamp(spectrum.bars[static_cast<std::size_t>(bar)], 0, Rows);
        for (int y = Rows - height; y < Rows; ++y)
            fillRow(picture, left, y, colours[VisColours::TopBarRow + y]);
        const int peak = std::clamp(spectrum.peaks[static_cast<std::size_t>(bar)], 0, Rows);
        // Drawn after the bar, so a peak equal to the bar's height recolours its top row.
        if (spectrum.showPeaks && peak > 0)
            fillRow(picture, left, Rows - peak, colours[VisColours::PeakDots]);
    }
    return picture;
}

int scopeColourLine(int row) {
    // Rows 7 and 8 lie beside the centre line: distance 0; rows 0 and 15: distance 7.
    const int distance = row < Rows / 2 ? Rows / 2 - 1 - row : row - Rows / 2;
    const int steps = VisColours::ScopeEdge - VisColours::ScopeCentre;
    return VisColours::ScopeCentre + (distance * steps + (Rows / 2 - 2)) / (Rows / 2 - 1);
}

QImage scope(const Trace& trace, const VisColours& colours) {
    QImage picture = background(colours);
    for (int column = 0; column < Columns; ++column) {
        const int y = std::clamp(trace[static_cast<std::size_t>(column)], 0, Rows - 1);
        row(picture, y)[column] = colours[scopeColourLine(y)];
    }
    return picture;
}

} // namespace vispicture
