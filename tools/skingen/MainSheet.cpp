// Main.bmp: the player's face. Buttons, bars and lamps are painted over it from the other
// sheets, so under them it shows only the case; it carries the display windows, the labels,
// the time colon and the About badge, which have no sprites of their own.
#include "Canvas.h"
#include "Elements.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

namespace skingen {
namespace {

// An unlit level meter left of the digits' lower edge: it gives the time window its depth.
void drawIdleMeter(Canvas& canvas, const QRect& area, const SkinLook& look) {
    for (int x = area.left(); x + 2 <= area.right(); x += 4) {
        for (int y = area.bottom() - 1; y >= area.top(); y -= 2)
            canvas.fill(QRect(x, y, 3, 1), look.lcdGhost);
    }
}

void drawTimeWindow(Canvas& canvas, const SkinLook& look) {
    const QRect panel(9, 18, 96, 45);
    drawDisplayPanel(canvas, panel, look);
    // Colon between minutes and seconds.
    for (const int y : {29, 34})
        canvas.fill(QRect(72, y, 2, 2), look.lcdInk);
    // Play symbol, unlit, where a classic player shows its state.
    canvas.pattern(24, 28, {"#...", "##..", "###.", "####", "###.", "##..", "#..."}, look.lcdGhost);
    drawIdleMeter(canvas, QRect(14, 45, 86, 14), look);
}

void drawInfoWindows(Canvas& canvas, const SkinLook& look) {
    drawDisplayPanel(canvas, QRect(108, 22, 160, 16), look); // scrolling title
    drawDisplayPanel(canvas, QRect(108, 40, 21, 12), look);  // bitrate
    drawSmallText(canvas, 132, 44, u"KBPS", look.label);
    drawDisplayPanel(canvas, QRect(153, 40, 21, 12), look); // frequency
    drawSmallText(canvas, 177, 44, u"KHZ", look.label);
    canvas.fill(QRect(211, 40, 57, 14), look.edge); // behind the lamps
}

void drawSeparators(Canvas& canvas, const SkinLook& look) {
    canvas.fill(QRect(8, 84, 259, 1), look.bodyShadow);
    canvas.fill(QRect(8, 85, 259, 1), look.bodyLight);
}

void drawAboutBadge(Canvas& canvas, const SkinLook& look) {
    const QRect badge = layout::aboutBadge;
    canvas.frame(badge, look.edge);
    canvas.gradient(badge.adjusted(1, 1, -1, -1), look.accent, mix(look.accent, look.edge, 0.35));
    for (const QPoint corner :
         {badge.topLeft(), badge.topRight(), badge.bottomLeft(), badge.bottomRight()})
        canvas.pixel(corner.x(), corner.y(), look.bodyBottom);
    const QStringList z = {"#######", "#######", "....##.", "...##..",
                           "..##...", ".##....", "#######", "#######"};
    const QPoint at = centred(badge, patternSize(z));
    canvas.pattern(at.x() + 1, at.y() + 1, z, mix(look.accent, look.edge, 0.6));
    canvas.pattern(at.x(), at.y(), z, look.edge);
}

} // namespace

QImage drawMain(const SkinLook& look, const QImage& titlebar) {
    Canvas canvas(275, 116, look.edge);
    drawCase(canvas, layout::playerWindow, look);
    canvas.paste(
        0, 0, titlebar,
        QRect(layout::titleStripX, layout::titleActiveY, 275, layout::titleStrip.height()));
    drawTimeWindow(canvas, look);
    drawInfoWindows(canvas, look);
    drawSeparators(canvas, look);
    drawAboutBadge(canvas, look);
    return canvas.finish();
}

} // namespace skingen
