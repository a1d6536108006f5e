// Posbar.bmp, Volume.bmp and Balance.bmp: the slider tracks and their thumbs.
#include "Canvas.h"
#include "Elements.h"
#include "Layout.h"
#include "Sheets.h"

#include <cmath>

namespace skingen {
namespace {

// The thumb row takes the last 13 pixels (433 - 420). The same flag must decide both this height
// and whether drawSliderThumbs is called.
int sliderSheetHeight(bool thumbs) {
    return thumbs ? 433 : 420;
}

void drawSliderThumbs(Canvas& canvas, const SkinLook& look) {
    const int y = layout::sliderThumbY;
    const QSize size(layout::sliderThumbWidth, layout::sliderThumbHeight);
    drawThumb(canvas, QRect(QPoint(layout::sliderThumbPressedX, y), size), look, Press::Down);
    drawThumb(canvas, QRect(QPoint(layout::sliderThumbX, y), size), look, Press::Up);
}

// Lamps, two pixels wide, that rise from left to right; those up to `level` (0 to 1) are lit.
void drawVolumeRow(Canvas& canvas, int y, double level, const SkinLook& look) {
    const QRect track(0, y, 68, layout::sliderRowHeight);
    drawGroove(canvas, track, look);
    // One colour serves all lit lamps of a row, so the whole row changes hue as the level rises.
    const QColor lit = mixHue(look.quiet, look.loud, level);
    const QColor unlit = mix(look.groove, look.grooveLight, 0.9);
    constexpr int bars = 21;
    for (int i = 0; i < bars; ++i) {
        // Integer steps from 2 to 10 pixels: lamp 0 is 2 high, lamp 10 is 2 + 80 / 20 = 6, lamp 20
        // is 10.
        const int height = 2 + (8 * i) / (bars - 1);
        const int x = 3 + i * 3;
        // Without the level > 0 test lamp 0 would be lit in the silent row, since 0 <= 0 holds. At
        // level 0.5 the limit is 10, so lamps 0 to 10 are lit.
        const bool on = level > 0 && i <= int(std::lround(level * (bars - 1)));
        // Subtracting the height puts the foot of each lamp on the same pixel row, y + 10.
        canvas.fill(QRect(x, y + 11 - height, 2, height), on ? lit : unlit);
    }
}

// Lamps spread from a centre mark outwards; `away` (0 to 1) is how far from the centre.
void drawBalanceRow(Canvas& canvas, int y, double away, const SkinLook& look) {
    // The track covers 38 of the 68 columns, so the full row is filled first to keep the edge
    // colour from showing beside it.
    canvas.fill(QRect(0, y, 68, layout::sliderRowHeight), look.groove);
    const QRect track(layout::balanceCellX, y, 38, layout::sliderRowHeight);
    drawGroove(canvas, track, look);
    const QColor lit = mixHue(look.quiet, look.loud, away);
    const QColor unlit = mix(look.groove, look.grooveLight, 0.9);
    const int centre = track.left() + 19;
    canvas.fill(QRect(centre - 1, y + 2, 2, 9), lit);
    constexpr int steps = 5;
    // Halves round away from zero: 0.5 * 5 = 2.5 lights three steps, while 0 lights none and
    // leaves just the centre mark.
    const int reach = int(std::lround(away * steps));
    for (int i = 1; i <= steps; ++i) {
        const int height = 3 + i;
        const QColor colour = i <= reach ? lit : unlit;
        // Centres the lamp on the 9-pixel centre mark, rounding up the sheet: step 1 is 4 high and
        // starts at y + 4, step 5 is 8 high and starts at y + 2.
        const int top = y + 2 + (9 - height) / 2;
        canvas.fill(QRect(centre - 1 - i * 3, top, 2, height), colour);
        canvas.fill(QRect(centre - 1 + i * 3, top, 2, height), colour);
    }
}

} // namespace

QImage drawPosbar(const SkinLook& look, int height) {
    Canvas canvas(307, height, look.edge);
    const QRect groove(0, 0, layout::posbarGrooveWidth, height);
    drawGroove(canvas, groove, look);
    // The dark and light lines meet at the middle and follow the height: 12 pixels put them at
    // rows 5 and 6.
    const int middle = height / 2;
    canvas.fill(QRect(3, middle - 1, groove.width() - 6, 1), look.lcdFrameDark);
    canvas.fill(QRect(3, middle, groove.width() - 6, 1), look.grooveLight);
    drawThumb(canvas, QRect(layout::posbarThumbX, 0, layout::posbarThumbWidth, height), look,
              Press::Up);
    drawThumb(canvas, QRect(layout::posbarThumbPressedX, 0, layout::posbarThumbWidth, height), look,
              Press::Down);
    return canvas.finish();
}

QImage drawVolume(const SkinLook& look, bool thumbs) {
    Canvas canvas(68, sliderSheetHeight(thumbs), look.edge);
    // Row 0 gets level 0 and the last row level 1. The cast to double matters, as integer division
    // would give 0 for every row but the last.
    for (int row = 0; row < layout::sliderRows; ++row)
        drawVolumeRow(canvas, row * layout::sliderRowStep, row / double(layout::sliderRows - 1),
                      look);
    if (thumbs)
        drawSliderThumbs(canvas, look);
    return canvas.finish();
}

// Both sides of a row light up alike, so a row tells the distance from the centre but not the
// direction.
QImage drawBalance(const SkinLook& look, bool thumbs) {
    Canvas canvas(68, sliderSheetHeight(thumbs), look.edge);
    for (int row = 0; row < layout::sliderRows; ++row)
        drawBalanceRow(canvas, row * layout::sliderRowStep, row / double(layout::sliderRows - 1),
                       look);
    if (thumbs)
        drawSliderThumbs(canvas, look);
    return canvas.finish();
}

} // namespace skingen
