/*
 * Builds a complete skin in memory from one look and a set of sheet sizes. Each sheet comes from
 * its own drawing function and is stored under its file name; a look with a fixed palette then has
 * all its sheets reduced to that palette in one pass. The text files are built last, straight from
 * the look, with every line ending in CR LF.
 */
#include "DrawnSkin.h"

#include "BmpWriter.h"
#include "Sheets.h"

namespace skingen {
namespace {

QString hex(QColor colour) {
    // QColor gives lower-case "#rrggbb" without alpha, so #1a2b3c is written as #1A2B3C.
    return colour.name(QColor::HexRgb).toUpper();
}

QString coloursText(const SkinLook& look) {
    return crlfLines({
        QStringLiteral("[Text]"),
        QStringLiteral("Normal=") + hex(look.listText),
        QStringLiteral("Current=") + hex(look.listCurrent),
        QStringLiteral("NormalBG=") + hex(look.listBackground),
        QStringLiteral("SelectedBG=") + hex(look.listSelected),
        QStringLiteral("Font=Tahoma"),
        QStringLiteral("MbBG=") + hex(look.listBackground),
        QStringLiteral("MbFG=") + hex(look.listText),
    });
}

QString infoText(const SkinLook& look) {
    return crlfLines({
        look.name,
        QStringLiteral("Author: Zunovo project"),
        look.description,
    });
}

} // namespace

QString crlfLines(const QStringList& lines) {
    // join() puts CR LF only between lines; the extra one ends the last line as well.
    return lines.join(QStringLiteral("\r\n")) + "\r\n";
}

DrawnSkin drawSkin(const SkinLook& look, const SheetSizes& sizes) {
    DrawnSkin skin;
    // The title bar is drawn first because the main window's sheet takes it as input as well.
    const QImage titlebar = drawTitlebar(look);
    skin.sheets.insert(QStringLiteral("Main.bmp"), drawMain(look, titlebar));
    skin.sheets.insert(QStringLiteral("Titlebar.bmp"), titlebar);
    skin.sheets.insert(QStringLiteral("Cbuttons.bmp"), drawCbuttons(look));
    skin.sheets.insert(QStringLiteral("Shufrep.bmp"), drawShufrep(look));
    skin.sheets.insert(QStringLiteral("Posbar.bmp"), drawPosbar(look, sizes.posbarHeight));
    skin.sheets.insert(QStringLiteral("Volume.bmp"), drawVolume(look, sizes.volumeThumbs));
    skin.sheets.insert(QStringLiteral("Balance.bmp"), drawBalance(look, sizes.balanceThumbs));
    skin.sheets.insert(QStringLiteral("Monoster.bmp"), drawMonoster(look, sizes.monosterWidth));
    skin.sheets.insert(QStringLiteral("Numbers.bmp"), drawNumbers(look, sizes.digitsHeight, false));
    skin.sheets.insert(QStringLiteral("Nums_Ex.bmp"), drawNumbers(look, sizes.digitsHeight, true));
    skin.sheets.insert(QStringLiteral("Text.bmp"), drawText(look));
    skin.sheets.insert(QStringLiteral("Pledit.bmp"), drawPledit(look));
    skin.sheets.insert(QStringLiteral("eqmain.bmp"), drawEqmain(look));
    skin.sheets.insert(QStringLiteral("eq_ex.bmp"), drawEqEx(look));
    // This has to follow the last insert, or a sheet added later would keep its full colours.
    // drawVisColours() does its own reduction, since its colours never become a sheet here.
    if (!look.fixedPalette.isEmpty()) {
        for (QImage& sheet : skin.sheets)
            sheet = reduceToPalette(sheet, look.fixedPalette);
    }
    skin.colours = coloursText(look);
    skin.info = infoText(look);
    skin.visColours = drawVisColours(look);
    return skin;
}

} // namespace skingen
