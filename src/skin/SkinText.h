// The skin's bitmap font and time digits: small texts in the 5 x 6 cells of Text.bmp and the
// elapsed time in the 9 x 13 digits of Numbers.bmp (or Nums_Ex.bmp).
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

class PictureArea;

namespace skintext {

constexpr int glyphWidth = 5;
constexpr int glyphHeight = 6;
constexpr int maxTextWidth = 154;
constexpr int digitWidth = 9;
constexpr int digitHeight = 13;

// The top-left corner of a character's cell on the Text sheet.
QPoint glyphCell(QChar c);
// Whether the font has a form for `c` (the space is one).
bool fontHas(QChar c);

// What a line shows for `text`: the text folded to the font's characters when the font then
// has them all, else the text itself, which is drawn in a system font.
QString lineText(const QString& text);
// The width in pixels `text` takes when drawn, unclipped.
int lineWidth(const QString& text);

} // namespace skintext

// Draws `text` into `target` in the skin's font, setting the target's width to 5 pixels a
// character (at most 154); returns `text`. A text with characters the font cannot show even
// folded is drawn whole in a system font in the font's colours, as wide as it is.
QString DrawSkinText(const QImage& textSheet, PictureArea& target, const QString& text);

// Draws the digits a, b, c, d into the four time areas; the first failing copy ends it.
void DrawTimeDigits(const QImage& numbersSheet, PictureArea* const (&areas)[4], int16_t a,
                    int16_t b, int16_t c, int16_t d);

// The digit sheet with a minus sign in its twelfth cell: the sheet itself when it has one,
// else a copy whose twelfth cell is its blank digit with the font's "-" in the middle, so
// that time counted down shows its minus in any skin.
QImage DigitSheetWithMinus(const QImage& numbersSheet, const QImage& textSheet);
