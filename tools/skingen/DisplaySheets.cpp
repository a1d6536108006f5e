// The sheets seen through the display windows: the bitmap font, the time digits and the
// mono/stereo lamps. Their backgrounds are the display colour, so they sit seamlessly in it.
#include "Canvas.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

#include <array>

namespace skingen {
namespace {

// Seven segments, two pixels thick, on a 7 x 12 grid: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle.
constexpr std::array<QRect, 7> segments{{
    {1, 0, 5, 2},
    {5, 1, 2, 5},
    {5, 6, 2, 5},
    {1, 10, 5, 2},
    {0, 6, 2, 5},
    {0, 1, 2, 5},
    {1, 5, 5, 2},
}};

enum Segment : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64, All = 127 };

constexpr std::array<unsigned, 10> digitSegments{
    A | B | C | D | E | F, B | C,         A | B | G | E | D,
    A | B | G | C | D,     F | G | B | C, A | F | G | C | D,
    A | F | G | E | D | C, A | B | C,     All,
    A | B | C | D | F | G,
};

void drawSegments(Canvas& canvas, QPoint origin, unsigned mask, QColor ink) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (mask & (1u << i))
            canvas.fill(segments[i].translated(origin), ink);
    }
}

void drawDigitCell(Canvas& canvas, int cellX, unsigned mask, const SkinLook& look) {
    const QPoint origin(cellX + 1, 0);
    drawSegments(canvas, origin, All, look.lcdGhost);
    drawSegments(canvas, origin, mask, look.lcdInk);
}

void drawLamp(Canvas& canvas, const QRect& rect, const QString& word, bool lit,
              const SkinLook& look) {
    canvas.fill(rect, look.lcd);
    canvas.bevel(rect, look.lcdFrameDark, look.lcdFrameLight);
    const QColor ink = lit ? look.accent : look.accentDim;
    const int x = rect.left() + (rect.width() - smallTextWidth(word) + 1) / 2;
    drawSmallText(canvas, x, rect.top() + (rect.height() - 5) / 2, word, ink);
}

} // namespace

QImage drawNumbers(const SkinLook& look, int height, bool extended) {
    const int cells = extended ? 12 : 11;
    Canvas canvas(cells * layout::digitWidth, height, look.lcd);
    for (int d = 0; d < 10; ++d)
        drawDigitCell(canvas, d * layout::digitWidth, digitSegments[std::size_t(d)], look);
    drawDigitCell(canvas, 10 * layout::digitWidth, 0, look); // blank
    if (extended)
        drawDigitCell(canvas, 11 * layout::digitWidth, G, look); // minus
    return canvas.finish();
}

QImage drawText(const SkinLook& look) {
    Canvas canvas(155, 18, look.lcd);
    const auto row = [&](QStringView characters, int x, int y) {
        for (const QChar c : characters) {
            canvas.pattern(x, y, cellGlyph(c), look.lcdInk);
            x += layout::fontCellWidth;
        }
    };
    row(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"@", 0, 0);
    row(u"0123456789", 0, 6);
    row(u".:()-'!_+\\/[]^&%,=$#", 55, 6);
    row(u"?*", 15, 12);
    return canvas.finish();
}

QImage drawMonoster(const SkinLook& look, int width) {
    Canvas canvas(width, 24, look.edge);
    const int monoWidth = width - 31;
    for (const bool lit : {true, false}) {
        const int y = lit ? 0 : 12;
        drawLamp(canvas, QRect(0, y, 28, 12), QStringLiteral("STEREO"), lit, look);
        drawLamp(canvas, QRect(29, y, monoWidth, 12), QStringLiteral("MONO"), lit, look);
    }
    return canvas.finish();
}

} // namespace skingen
