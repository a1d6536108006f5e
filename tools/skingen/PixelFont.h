// The pixel fonts every skin is lettered with, defined here bit by bit.
//  - the cell font: 5 x 6 cells, the font the player cuts from Text.bmp;
//  - the small font: 3 x 5 letters on a 4-pixel advance, for labels on buttons and lamps.
#pragma once

#include <QChar>
#include <QColor>
#include <QStringList>
#include <QStringView>

namespace skingen {

class Canvas;

// The rows of a character in the cell font (up to 5 wide, 5 high); empty when it has none.
QStringList cellGlyph(QChar c);
// Letters and digits the small font knows; empty for any other character (drawn as a gap).
QStringList smallGlyph(QChar c);

// Draws text in the cell font, one 5-pixel cell per character, from (x, y).
void drawCellText(Canvas& canvas, int x, int y, QStringView text, QColor ink);
// Draws text in the small font, 4 pixels per character, from (x, y).
void drawSmallText(Canvas& canvas, int x, int y, QStringView text, QColor ink);
int smallTextWidth(QStringView text);

} // namespace skingen
