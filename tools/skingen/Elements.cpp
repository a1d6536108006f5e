/*
 * Paints the shared controls as layers on a Canvas: an outline, a gradient inside it, then
 * highlights and shadows, and last the symbol or lettering. The icon, small and word buttons all
 * start from drawButtonFace() and differ only in what they put on top. The functions keep no
 * state, so the same look, position and press or focus state give the same pixels on whichever
 * sheet they are used. The order of the layers matters, because each one covers parts of those
 * before it.
 */
#include "Elements.h"

#include "Canvas.h"
#include "Layout.h"
#include "PixelFont.h"

namespace skingen {

QSize patternSize(const QStringList& rows) {
    qsizetype width = 0;
    // Rows may differ in length; the longest one sets the width. An empty pattern measures 0 x 0.
    for (const QString& row : rows)
        width = std::max(width, row.size());
    return QSize(int(width), int(rows.size()));
}

QPoint centred(const QRect& rect, QSize size) {
    // Integer division puts an odd spare pixel on the right or bottom: 5 columns in a width of 10
    // leave 2 on the left and 3 on the right.
    return QPoint(rect.left() + (rect.width() - size.width()) / 2,
                  rect.top() + (rect.height() - size.height()) / 2);
}

void drawButtonFace(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press) {
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    canvas.frame(rect, look.buttonBorder);
    if (press == Press::Up) {
        canvas.gradient(inner, look.buttonTop, look.buttonBottom);
        // The bevel goes over the gradient's outer ring, so the gradient's first and last rows
        // show in full only where the face has no bevel, which is nowhere: what is seen runs from
        // its second row to its last but one.
        canvas.bevel(inner, look.buttonLight, look.buttonShadow);
    } else {
        canvas.gradient(inner, look.pressedTop, look.pressedBottom);
        // A pressed face has shadow along its top and left only, without a light edge, so it seems
        // to lie below the surface.
        canvas.fill(QRect(inner.left(), inner.top(), inner.width(), 1), look.buttonShadow);
        canvas.fill(QRect(inner.left(), inner.top(), 1, inner.height()), look.buttonShadow);
    }
    // Rounded look: the outline's corners take the case colour.
    for (const QPoint corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        canvas.pixel(corner.x(), corner.y(), look.edge);
}

void drawIconButton(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press,
                    const QStringList& icon) {
    drawButtonFace(canvas, rect, look, press);
    QPoint at = centred(rect, patternSize(icon));
    if (press == Press::Down) {
        at += QPoint(1, 1);
        canvas.pattern(at.x(), at.y(), icon, look.iconPressed);
    } else {
        // The shadow lies one pixel down and right and must come first, so that the symbol covers
        // it where they overlap. A pressed symbol moves onto that spot and has no shadow.
        canvas.pattern(at.x() + 1, at.y() + 1, icon, look.iconShadow);
        canvas.pattern(at.x(), at.y(), icon, look.icon);
    }
}

void drawSmallButton(Canvas& canvas, QPoint at, const SkinLook& look, Press press,
                     const QStringList& icon) {
    const QRect rect(at, QSize(9, 9));
    drawButtonFace(canvas, rect, look, press);
    const QColor ink = press == Press::Up ? look.icon : look.iconPressed;
    // The offset of 2 centres a 5 x 5 symbol in 9 pixels, (9 - 5) / 2. Unlike the larger buttons,
    // the symbol stays in place when pressed and only changes colour.
    canvas.pattern(at.x() + 2, at.y() + 2, icon, ink);
}

void drawWordButton(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press,
                    const QString& word, QColor ink) {
    drawButtonFace(canvas, rect, look, press);
    const int sink = press == Press::Down ? 1 : 0;
    // The small font is 5 pixels high, so only the word's width has to be measured.
    const QPoint at = centred(rect, QSize(smallTextWidth(word), 5)) + QPoint(sink, sink);
    drawSmallText(canvas, at.x(), at.y(), word, press == Press::Down ? look.iconPressed : ink);
}

void drawDisplayPanel(Canvas& canvas, const QRect& rect, const SkinLook& look) {
    canvas.fill(rect, look.lcd);
    // The dark colour is passed as bevel()'s light one, which turns a raised edge into a sunken
    // one.
    canvas.bevel(rect, look.lcdFrameDark, look.lcdFrameLight);
}

void drawThumb(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press) {
    const bool up = press == Press::Up;
    canvas.frame(rect, look.buttonBorder);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    canvas.gradient(inner, up ? look.thumbTop : look.thumbPressedTop,
                    up ? look.thumbBottom : look.thumbPressedBottom);
    canvas.fill(QRect(inner.left(), inner.top(), inner.width(), 1),
                up ? look.buttonLight : look.thumbPressedTop.lighter(115));
    // Grip: three short grooves in the middle.
    const QColor grip = up ? look.buttonShadow : look.accentDim;
    const int middle = inner.left() + inner.width() / 2;
    const int top = inner.top() + 2;
    // The grooves stop two pixels short of the inner face at top and bottom: a thumb 10 high has
    // an inner height of 8 and grooves of 4. Very flat thumbs still get one pixel.
    const int height = std::max(1, inner.height() - 4);
    for (const int x : {middle - 2, middle, middle + 2})
        canvas.fill(QRect(x, top, 1, height), grip);
    // The corners take the groove's colour, not the case's as on buttons, because a thumb sits on
    // a groove.
    for (const QPoint corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        canvas.pixel(corner.x(), corner.y(), look.groove);
}

void drawGroove(Canvas& canvas, const QRect& rect, const SkinLook& look) {
    canvas.fill(rect, look.groove);
    canvas.bevel(rect, look.lcdFrameDark, look.grooveLight);
}

void drawTitleStrip(Canvas& canvas, QPoint at, const SkinLook& look, Focus focus,
                    const QString& title, std::pair<int, int> stripes) {
    const bool active = focus == Focus::Active;
    const QRect strip(at, QSize(275, 14));
    canvas.frame(strip, look.edge);
    const QRect inner = strip.adjusted(1, 1, -1, -1);
    canvas.gradient(inner, active ? look.titleTop : look.titleIdleTop,
                    active ? look.titleBottom : look.titleIdleBottom);
    canvas.fill(QRect(inner.left(), inner.top(), inner.width(), 1), look.bodyLight);

    // The name, centred, with a stripe on each side between the buttons.
    const QColor ink = active ? look.titleInk : look.titleIdleInk;
    // One column is taken off so that the blank at the end of the last cell does not shift the
    // title to the left.
    const int textWidth = int(title.size()) * layout::fontCellWidth - 1;
    const int textX = at.x() + (275 - textWidth) / 2;
    const int textY = at.y() + 4;
    // The dark copy goes down first, so the title itself stays whole on top of it.
    drawCellText(canvas, textX + 1, textY + 1, title, look.edge);
    drawCellText(canvas, textX, textY, title, ink);
    const QColor stripe =
        active ? look.titleStripe : mix(look.titleIdleTop, look.titleIdleInk, 0.4);
    const QColor stripeShadow = look.edge;
    const auto stripesBetween = [&](int from, int to) {
        // Each stripe has its shadow on the row below, one column to the right, so the pair fills
        // rows 5 and 6 and rows 8 and 9 of the strip.
        for (const int y : {at.y() + 5, at.y() + 8}) {
            canvas.fill(QRect(from, y, to - from, 1), stripe);
            canvas.fill(QRect(from + 1, y + 1, to - from, 1), stripeShadow);
        }
    };
    // Both sides keep a gap of 6 pixels to the lettering, so a longer title shortens the stripes.
    stripesBetween(at.x() + stripes.first, textX - 6);
    stripesBetween(textX + textWidth + 6, at.x() + stripes.second);
}

void drawCase(Canvas& canvas, const QRect& rect, const SkinLook& look) {
    canvas.frame(rect, look.edge);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    canvas.gradient(inner, look.bodyTop, look.bodyBottom);
    // The bevel sits inside the dark frame, on the outer ring of the gradient, so it has to follow
    // both.
    canvas.bevel(inner, look.bodyLight, look.bodyShadow);
}

} // namespace skingen
