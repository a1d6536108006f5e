// Titlebar.bmp: the four small window buttons and the title strips.
#include "Canvas.h"
#include "Elements.h"
#include "Icons.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

namespace skingen {
namespace {

enum class Focus { Active, Inactive };

void drawTitleStrip(Canvas& canvas, QPoint at, const SkinLook& look, Focus focus) {
    const bool active = focus == Focus::Active;
    const QRect strip(at, QSize(275, 14));
    canvas.frame(strip, look.edge);
    const QRect inner = strip.adjusted(1, 1, -1, -1);
    canvas.gradient(inner, active ? look.titleTop : look.titleIdleTop,
                    active ? look.titleBottom : look.titleIdleBottom);
    canvas.fill(QRect(inner.left(), inner.top(), inner.width(), 1), look.bodyLight);

    // The name, centred, with a stripe on each side between the buttons.
    const QColor ink = active ? look.titleInk : look.titleIdleInk;
    const int textWidth = int(look.title.size()) * layout::fontCellWidth - 1;
    const int textX = at.x() + (275 - textWidth) / 2;
    const int textY = at.y() + 4;
    drawCellText(canvas, textX + 1, textY + 1, look.title, look.edge);
    drawCellText(canvas, textX, textY, look.title, ink);
    const QColor stripe =
        active ? look.titleStripe : mix(look.titleIdleTop, look.titleIdleInk, 0.4);
    const QColor stripeShadow = look.edge;
    const auto stripes = [&](int from, int to) {
        for (const int y : {at.y() + 5, at.y() + 8}) {
            canvas.fill(QRect(from, y, to - from, 1), stripe);
            canvas.fill(QRect(from + 1, y + 1, to - from, 1), stripeShadow);
        }
    };
    stripes(at.x() + 19, textX - 6);
    stripes(textX + textWidth + 6, at.x() + 239);

    drawSmallButton(canvas, at + layout::optionsButton, look, Press::Up, icons::menu());
    drawSmallButton(canvas, at + layout::minimizeButton, look, Press::Up, icons::minimize());
    drawSmallButton(canvas, at + layout::shadeButton, look, Press::Up, icons::shade());
    drawSmallButton(canvas, at + layout::closeButton, look, Press::Up, icons::close());
}

} // namespace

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
    drawTitleStrip(canvas, {x, layout::titleActiveY}, look, Focus::Active);
    drawTitleStrip(canvas, {x, layout::titleInactiveY}, look, Focus::Inactive);
    drawTitleStrip(canvas, {x, layout::titleShadeY}, look, Focus::Active);
    drawTitleStrip(canvas, {x, layout::titleShadeIdleY}, look, Focus::Inactive);
    return canvas.finish();
}

} // namespace skingen
