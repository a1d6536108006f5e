// Cbuttons.bmp (transport buttons) and Shufrep.bmp (shuffle, repeat, equalizer, playlist).
#include "Canvas.h"
#include "Elements.h"
#include "Icons.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

namespace skingen {
namespace {

// Whether the function is switched on. It is independent of Press, so a toggle has four looks.
enum class State { Off, On };

// A toggle button: a lamp at the left that lights in the on state, then a symbol or a word.
void drawToggle(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press, State state,
                const QStringList& icon, const QString& word) {
    drawButtonFace(canvas, rect, look, press);
    // A pressed button moves its lamp and its symbol one pixel right and down, which makes it look
    // pushed in.
    const int sink = press == Press::Down ? 1 : 0;
    // Three pixels square and centred in height: in a button 15 pixels high, 15 / 2 - 1 = 6 puts
    // it on rows 6 to 8.
    const QRect lamp(rect.left() + 4 + sink, rect.top() + rect.height() / 2 - 1 + sink, 3, 3);
    canvas.fill(lamp, state == State::On ? look.accent : look.accentDim);
    // A lighter top left pixel makes the lit lamp shine; in the off state it has the lamp's own
    // colour and does not show.
    canvas.pixel(lamp.left(), lamp.top(),
                 state == State::On ? look.accent.lighter(130) : look.accentDim);
    const QColor ink = press == Press::Down ? look.iconPressed : look.icon;
    // The space left for the symbol: it starts after a gap of one column beside the lamp and stops
    // two columns short of the button's right edge. It is measured from the lamp, so its left side
    // already moves when the button is pressed.
    const QRect room(lamp.right() + 2, rect.top(), rect.right() - lamp.right() - 3, rect.height());
    // A non-empty icon takes precedence and `word` is then ignored, so callers fill one and leave
    // the other empty.
    if (!icon.isEmpty()) {
        const QPoint at = centred(room, patternSize(icon)) + QPoint(sink, sink);
        canvas.pattern(at.x(), at.y(), icon, ink);
    } else {
        const QPoint at = centred(room, QSize(smallTextWidth(word), 5)) + QPoint(sink, sink);
        drawSmallText(canvas, at.x(), at.y(), word, ink);
    }
}

// Equalizer and playlist buttons: a word that lights up when the button is on.
void drawLitWordButton(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press,
                       State state, const QString& word) {
    // The state changes only the colour of the word, while the press is passed on for the button's
    // look, so a pressed button can still show as lit.
    drawWordButton(canvas, rect, look, press, word, state == State::On ? look.accent : look.icon);
}

} // namespace

QImage drawCbuttons(const SkinLook& look) {
    Canvas canvas(136, 36, look.edge);
    // The order fixes each symbol's column, since button i is drawn at i * cbuttonWidth.
    const QStringList symbols[] = {icons::previous(), icons::play(), icons::pause(), icons::stop(),
                                   icons::next()};
    for (int i = 0; i < 5; ++i) {
        const int width = i == 4 ? 22 : layout::cbuttonWidth; // the next button shows 22 columns
        for (const Press press : {Press::Up, Press::Down}) {
            // The pressed looks form a second row directly below the normal ones.
            const int y = press == Press::Up ? 0 : layout::cbuttonHeight;
            drawIconButton(canvas, QRect(i * layout::cbuttonWidth, y, width, layout::cbuttonHeight),
                           look, press, symbols[i]);
        }
    }
    drawIconButton(canvas, layout::openCell, look, Press::Up, icons::eject());
    // Eject is moved down by its own cell's height rather than by cbuttonHeight, so its two looks
    // stay adjacent whatever size that cell has.
    drawIconButton(canvas, layout::openCell.translated(0, layout::openCell.height()), look,
                   Press::Down, icons::eject());
    return canvas.finish();
}

QImage drawShufrep(const SkinLook& look) {
    Canvas canvas(92, 85, look.edge);
    // Rows from the top: off, off pressed, on, on pressed.
    const struct {
        State state;
        Press press;
    } rows[] = {{State::Off, Press::Up},
                {State::Off, Press::Down},
                {State::On, Press::Up},
                {State::On, Press::Down}};
    // Each pass draws the same two cells one row further down, so a row's place in the table
    // decides where its look lands in the sheet.
    for (int i = 0; i < 4; ++i) {
        const int dy = i * layout::shufrepRowHeight;
        drawToggle(canvas, layout::repeatCell.translated(0, dy), look, rows[i].press, rows[i].state,
                   icons::repeat(), {});
        drawToggle(canvas, layout::shuffleCell.translated(0, dy), look, rows[i].press,
                   rows[i].state, {}, QStringLiteral("SHUFFLE"));
    }
    // Equalizer and playlist: off in row 61, on in row 73; the pressed looks beside them.
    for (const State state : {State::Off, State::On}) {
        // Despite its name, equalizerPressedRow holds the on state here; pressed looks differ in
        // their column, not their row. The sheet is filled exactly: four buttons of 23 make 92
        // columns, and row 73 plus 12 makes 85 rows.
        const int y = state == State::Off ? layout::equalizerRow : layout::equalizerPressedRow;
        drawLitWordButton(canvas, QRect(0, y, 23, 12), look, Press::Up, state,
                          QStringLiteral("EQ"));
        drawLitWordButton(canvas, QRect(23, y, 23, 12), look, Press::Up, state,
                          QStringLiteral("PL"));
        drawLitWordButton(canvas, QRect(46, y, 23, 12), look, Press::Down, state,
                          QStringLiteral("EQ"));
        drawLitWordButton(canvas, QRect(69, y, 23, 12), look, Press::Down, state,
                          QStringLiteral("PL"));
    }
    return canvas.finish();
}

} // namespace skingen
