// Pledit.bmp: the playlist window's frame pieces, its buttons and the scroller.
#include "Canvas.h"
#include "Elements.h"
#include "Icons.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

namespace skingen {
namespace {

using namespace layout;

// Rows 0 to 13 of the top pieces match the player's title strip; rows 14 to 19 are the case
// down to the list's upper edge. Every top piece draws the same rows, so they tile seamlessly.
void drawTopBand(Canvas& canvas, const QRect& piece, const SkinLook& look) {
    canvas.fill(QRect(piece.left(), piece.top(), piece.width(), 1), look.edge);
    canvas.gradient(QRect(piece.left(), piece.top() + 1, piece.width(), 12), look.titleTop,
                    look.titleBottom);
    // Goes over the gradient's first row, so it has to follow the gradient; rows 2 to 12 keep the
    // shading.
    canvas.fill(QRect(piece.left(), piece.top() + 1, piece.width(), 1), look.bodyLight);
    canvas.fill(QRect(piece.left(), piece.top() + 13, piece.width(), 1), look.edge);
    canvas.gradient(QRect(piece.left(), piece.top() + 14, piece.width(), 5), look.bodyTop,
                    look.bodyBottom);
    canvas.fill(QRect(piece.left(), piece.top() + 19, piece.width(), 1), look.lcdFrameDark);
}

// Draws two stripe pairs, on rows 5 and 6 and rows 8 and 9 below `top`. `to` is exclusive, whereas
// QRect::right() is the last column inside, so callers that run to a piece's end pass right() + 1.
void drawStripes(Canvas& canvas, int from, int to, int top, const SkinLook& look) {
    for (const int y : {top + 5, top + 8}) {
        canvas.fill(QRect(from, y, to - from, 1), look.titleStripe);
        canvas.fill(QRect(from, y + 1, to - from, 1), look.edge); // unshifted: tiles join
    }
}

void drawLeftEdge(Canvas& canvas, int x, int top, int height, const SkinLook& look) {
    canvas.fill(QRect(x, top, 1, height), look.edge);
    canvas.fill(QRect(x + 1, top, 1, height), look.bodyLight);
}

// `right` is the outermost column itself, not one past it; the shadow goes on the column before
// it.
void drawRightEdge(Canvas& canvas, int right, int top, int height, const SkinLook& look) {
    canvas.fill(QRect(right, top, 1, height), look.edge);
    canvas.fill(QRect(right - 1, top, 1, height), look.bodyShadow);
}

void drawTopPieces(Canvas& canvas, const SkinLook& look) {
    drawTopBand(canvas, pleditTopLeft, look);
    // Starts at row 1 because the band has already painted row 0 in the edge colour; 19 rows then
    // reach the bottom of the 20-pixel piece. The band fills the full width, so the edge must come
    // after it.
    drawLeftEdge(canvas, pleditTopLeft.left(), 1, 19, look);
    drawStripes(canvas, 4, pleditTopLeft.right() + 1, pleditTopLeft.top(), look);

    drawTopBand(canvas, pleditTopFiller, look);
    drawStripes(canvas, pleditTopFiller.left(), pleditTopFiller.right() + 1, 0, look);

    drawTopBand(canvas, pleditTitle, look);
    const QString word = QStringLiteral("PLAYLIST");
    // Eight cells of 5 less the last column make 39, so x = 26 + (100 - 39) / 2 = 56. The stripes
    // then cover columns 26 to 49 and 101 to 125, leaving 6 clear pixels on either side of the
    // word.
    const int width = int(word.size()) * fontCellWidth - 1;
    const int x = pleditTitle.left() + (pleditTitle.width() - width) / 2;
    drawStripes(canvas, pleditTitle.left(), x - 6, pleditTitle.top(), look);
    drawStripes(canvas, x + width + 6, pleditTitle.right() + 1, pleditTitle.top(), look);
    // The shadow, one pixel down and right, goes first so that the lettering covers it where they
    // overlap.
    drawCellText(canvas, x + 1, pleditTitle.top() + 5, word, look.edge);
    drawCellText(canvas, x, pleditTitle.top() + 4, word, look.titleInk);

    drawTopBand(canvas, pleditTopRight, look);
    // Only columns 153 to 155 are striped: the two 9-pixel buttons take 158 to 175 and the window
    // edge 176 and 177.
    drawStripes(canvas, pleditTopRight.left(), pleditTopRight.left() + 3, 0, look);
    drawRightEdge(canvas, pleditTopRight.right(), 1, 19, look);
    drawSmallButton(canvas, pleditShadeNormal, look, Press::Up, icons::shade());
    drawSmallButton(canvas, pleditCloseNormal, look, Press::Up, icons::close());
}

// Both tiles are repeated down the window every 29 rows. Their lines span the full tile height, so
// a new detail must do the same or it will show up once per tile.
void drawSideTiles(Canvas& canvas, const SkinLook& look) {
    const QRect left = pleditLeftTile;
    canvas.hgradient(left, look.bodyTop, look.bodyBottom);
    drawLeftEdge(canvas, left.left(), left.top(), left.height(), look);
    canvas.fill(QRect(left.right(), left.top(), 1, left.height()), look.lcdFrameDark);

    const QRect right = pleditRightTile;
    canvas.hgradient(right, look.bodyBottom, look.bodyTop);
    canvas.fill(QRect(right.left(), right.top(), 1, right.height()), look.lcdFrameLight);
    drawRightEdge(canvas, right.right(), right.top(), right.height(), look);
    // The thumb's groove, under x = 5 to 12 of the scroller.
    canvas.fill(QRect(right.left() + 4, right.top(), 10, right.height()), look.groove);
    // The groove covers tile columns 4 to 13 and these two lines take its outer columns, which
    // leaves exactly the 8 columns, 5 to 12, that the thumb fills.
    canvas.fill(QRect(right.left() + 4, right.top(), 1, right.height()), look.lcdFrameDark);
    canvas.fill(QRect(right.left() + 13, right.top(), 1, right.height()), look.grooveLight);
}

// Paints the case of both pieces first and then the edges, buttons, count window, symbols and grip
// over it. Positions inside the right piece are relative to `origin`, its corner on the sheet at
// (126, 72).
void drawBottomPieces(Canvas& canvas, const SkinLook& look) {
    for (const QRect& piece : {pleditBottomLeft, pleditBottomRight}) {
        canvas.gradient(piece, look.bodyTop, look.bodyBottom);
        canvas.fill(QRect(piece.left(), piece.top(), piece.width(), 1), look.lcdFrameLight);
        canvas.fill(QRect(piece.left(), piece.bottom(), piece.width(), 1), look.edge);
        canvas.fill(QRect(piece.left(), piece.bottom() - 1, piece.width(), 1), look.bodyShadow);
    }
    // 36 rows from the second one down leave the light top row and the dark bottom row of the
    // 38-pixel piece untouched.
    drawLeftEdge(canvas, pleditBottomLeft.left(), pleditBottomLeft.top() + 1, 36, look);
    drawRightEdge(canvas, pleditBottomRight.right(), pleditBottomRight.top() + 1, 36, look);

    const struct {
        int x;
        const char* word;
    } buttons[] = {
        {pleditAddX, "ADD"}, {pleditRemX, "REM"}, {pleditSelX, "SEL"}, {pleditMiscX, "MISC"}};
    // Gives 72 + 8 = 80. The button x values need no offset because the left piece begins at
    // column 0 of the sheet.
    const int y = pleditBottomLeft.top() + pleditButtonY;
    for (const auto& button : buttons)
        drawWordButton(canvas, QRect(button.x, y, 22, 18), look, Press::Up,
                       QString::fromLatin1(button.word), look.icon);

    const QPoint origin = pleditBottomRight.topLeft();
    drawWordButton(canvas, QRect(origin + QPoint(pleditListX, pleditButtonY), QSize(22, 18)), look,
                   Press::Up, QStringLiteral("LIST"), look.icon);
    // Entry count window: the count is drawn at (7, 10) in the cell font.
    drawDisplayPanel(canvas, QRect(origin + QPoint(5, 8), QSize(42, 10)), look);
    drawSmallText(canvas, origin.x() + 50, origin.y() + 11, u"ITEMS", look.label);
    // Mini transport: symbols only; the player lays hot spots over them.
    const QStringList symbols[] = {icons::smallPrevious(), icons::smallPlay(), icons::smallPause(),
                                   icons::smallStop(),     icons::smallNext(), icons::smallEject()};
    for (int i = 0; i < 6; ++i) {
        // The extra 2 centres a 5-pixel symbol in its 9-pixel hot spot (2 + 5 + 2). The first
        // lands at (126 + 3 + 2, 72 + 23 + 2) = (131, 97), and each later one 10 pixels further
        // right.
        const QPoint at = origin + pleditMiniTransport + QPoint(i * 10 + 2, 2);
        canvas.pattern(at.x() + 1, at.y() + 1, symbols[i], look.bodyShadow);
        canvas.pattern(at.x(), at.y(), symbols[i], look.label);
    }
    // Grip in the lower right corner.
    for (int i = 0; i < 4; ++i) {
        // Row i gets i + 1 dots, counted leftwards from x = 147, which builds a triangle against
        // the right side: one dot at y = 27, and four at 141, 143, 145 and 147 at y = 33.
        for (int j = 0; j <= i; ++j) {
            const QPoint p = origin + QPoint(141 + 2 * (3 - j), 27 + 2 * i);
            canvas.pixel(p.x(), p.y(), look.bodyLight);
            canvas.pixel(p.x() + 1, p.y() + 1, look.bodyShadow);
        }
    }
}

// Draws the cells that stand apart from the frame pieces: the pressed word buttons in a row at y =
// 149, and the window buttons and thumbs in the free space beside the side tiles. The words must
// match those in drawBottomPieces, or a label would change while its button is held.
void drawPressedCells(Canvas& canvas, const SkinLook& look) {
    const struct {
        int x;
        const char* word;
    } cells[] = {{pleditAddPressedX, "ADD"},
                 {pleditRemPressedX, "REM"},
                 {pleditSelPressedX, "SEL"},
                 {pleditMiscPressedX, "MISC"},
                 {pleditListPressedX, "LIST"}};
    for (const auto& cell : cells)
        drawWordButton(canvas, QRect(cell.x, pleditPressedY, 22, 18), look, Press::Down,
                       QString::fromLatin1(cell.word), look.icon);

    drawSmallButton(canvas, pleditClosePressed, look, Press::Down, icons::close());
    drawSmallButton(canvas, pleditShadePressed, look, Press::Down, icons::shade());
    drawSmallButton(canvas, pleditShadedPressed, look, Press::Down, icons::expand());
    // The shaded window's button is taken from x = 128 2/3: whichever column the player rounds
    // to, it gets a whole button, since column 137 repeats column 136.
    drawSmallButton(canvas, pleditShadedNormal, look, Press::Up, icons::expand());
    // The button fills columns 128 to 136, so a 9-pixel cut that starts at 129 ends on this
    // column, 137.
    canvas.fill(QRect(pleditShadedNormal.x() + 9, pleditShadedNormal.y(), 1, 9), look.buttonBorder);

    drawThumb(canvas, pleditThumb, look, Press::Up);
    drawThumb(canvas, pleditThumbPressed, look, Press::Down);
}

} // namespace

// The four groups paint separate areas of the sheet, so their order is free; the order inside each
// group is not. Whatever no piece covers keeps the edge colour.
QImage drawPledit(const SkinLook& look) {
    Canvas canvas(280, 186, look.edge);
    drawTopPieces(canvas, look);
    drawSideTiles(canvas, look);
    drawBottomPieces(canvas, look);
    drawPressedCells(canvas, look);
    return canvas.finish();
}

} // namespace skingen
