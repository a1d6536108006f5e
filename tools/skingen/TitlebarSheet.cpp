// Titlebar.bmp: the four small window buttons and the title strips.
#include "Canvas.h"
#include "Elements.h"
#include "Icons.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

namespace skingen {
namespace {

// The strip goes first because the buttons are painted over it. Button positions are offsets from
// `at`, which lets one function serve all four strips. The buttons are always drawn raised; the
// pressed pictures are the separate cells in drawTitlebar.
void drawPlayerTitleStrip(Canvas& canvas, QPoint at, const SkinLook& look, Focus focus) {
    drawTitleStrip(canvas, at, look, focus, look.title, {19, 239});
    drawSmallButton(canvas, at + layout::optionsButton, look, Press::Up, icons::menu());
    drawSmallButton(canvas, at + layout::minimizeButton, look, Press::Up, icons::minimize());
    drawSmallButton(canvas, at + layout::shadeButton, look, Press::Up, icons::shade());
    drawSmallButton(canvas, at + layout::closeButton, look, Press::Up, icons::close());
}

} // namespace

// Button cells sit 9 pixels apart. Menu, minimize and close have their raised cells in the row at
// y 0 and the pressed ones right below at y 9. Shade and expand instead have a row each, at y 18
// and 27, with raised at x 0 and pressed at x 9.
QImage drawTitlebar(const SkinLook& look) {
    Canvas canvas(344, 87, look.edge);
    drawSmallButton(canvas, {0, 0}, look, Press::Up, icons::menu());
    drawSmallButton(canvas, {9, 0}, look, Press::Up, icons::minimize());
    drawSmallButton(canvas, {18, 0}, look, Press::Up, icons::close());
    drawSmallButton(canvas, {0, 9}, look, Press::Down, icons::menu());
    drawSmallButton(canvas, {9, 9}, look, Press::Down, icons::minimize());
    drawSmallButton(canvas, {18, 9}, look, Press::Down, icons::close());
    drawSmallButton(canvas, {0, 18}, look, Press::Up, icons::shade());
    drawSmallButton(canvas, {9, 18}, look, Press::Down, icons::shade());
    drawSmallButton(canvas, {0, 27}, look, Press::Up, icons::expand());
    drawSmallButton(canvas, {9, 27}, look, Press::Down, icons::expand());

    const int x = layout::titleStripX;
    drawPlayerTitleStrip(canvas, {x, layout::titleActiveY}, look, Focus::Active);
    drawPlayerTitleStrip(canvas, {x, layout::titleInactiveY}, look, Focus::Inactive);
    // The shade strips are drawn just like the two above and differ in their y position alone.
    drawPlayerTitleStrip(canvas, {x, layout::titleShadeY}, look, Focus::Active);
    drawPlayerTitleStrip(canvas, {x, layout::titleShadeIdleY}, look, Focus::Inactive);
    return canvas.finish();
}

} // namespace skingen
