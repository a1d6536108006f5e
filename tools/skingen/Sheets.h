// One drawer per sheet of the classic skin layout. Each returns the whole sheet, every sprite
// at the place the player cuts it from.
#pragma once

#include "SkinLook.h"

#include <QImage>
#include <QString>

namespace skingen {

QImage drawTitlebar(const SkinLook& look);
// The player's background; it carries the active title bar taken from `titlebar`.
QImage drawMain(const SkinLook& look, const QImage& titlebar);
QImage drawCbuttons(const SkinLook& look);
QImage drawShufrep(const SkinLook& look);
QImage drawPosbar(const SkinLook& look, int height);
// 28 bar images from quiet to loud; with `thumbs` the sheet is 433 high and ends with the
// thumb row, without them it is 420 high.
QImage drawVolume(const SkinLook& look, bool thumbs);
// 28 bar images from centred to fully to one side, same heights as the volume sheet.
QImage drawBalance(const SkinLook& look, bool thumbs);
QImage drawMonoster(const SkinLook& look, int width);
// Numbers.bmp (99 wide) or, `extended`, Nums_Ex.bmp (108 wide, with a minus cell).
QImage drawNumbers(const SkinLook& look, int height, bool extended);
QImage drawText(const SkinLook& look);
QImage drawPledit(const SkinLook& look);
// eqmain.bmp (275 x 315) and eq_ex.bmp (275 x 82), the equalizer window and its shaded strip.
QImage drawEqmain(const SkinLook& look);
QImage drawEqEx(const SkinLook& look);
// viscolor.txt: the visualizer's 24 colours, one "R,G,B," line each, CR LF line ends.
QString drawVisColours(const SkinLook& look);

} // namespace skingen
