// What sets one skin apart from another: its name, words and colours. The sheet drawers take
// every colour from here, so a new skin is a new look, not new drawing code.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace skingen {

struct SkinLook {
    QString name;        // folder name under Skins/
    QString title;       // lettering of the title bars
    QString description; // one line for the info file

    // When not empty every sheet is reduced to exactly these colours (at most 16), which lets
    // the skin be stored as a 4-bit BMP without any change of pixels.
    QList<QColor> fixedPalette;

    QColor edge;                  // outermost outline and the gaps between sheet cells
    QColor bodyTop, bodyBottom;   // the case
    QColor bodyLight, bodyShadow; // bevels of the case
    QColor label;                 // small lettering printed on the case
    QColor titleTop, titleBottom; // active title bar
    QColor titleIdleTop, titleIdleBottom;
    QColor titleInk, titleIdleInk, titleStripe;
    QColor buttonTop, buttonBottom; // raised buttons
    QColor pressedTop, pressedBottom;
    QColor buttonLight, buttonShadow, buttonBorder;
    QColor icon, iconPressed, iconShadow;
    QColor lcd, lcdInk, lcdGhost; // display panels, their lettering and unlit segments
    QColor lcdFrameDark, lcdFrameLight;
    QColor accent, accentDim;   // lit lamps and the on states
    QColor quiet, loud;         // ends of the volume ramp
    QColor groove, grooveLight; // slider tracks
    QColor thumbTop, thumbBottom, thumbPressedTop, thumbPressedBottom;
    QColor listText, listCurrent, listBackground, listSelected;
};

// The default skin: graphite case, cyan display, amber lamps.
SkinLook zunovoLook();
// The second skin: a cream pocket player with an olive liquid-crystal display, in 16 colours.
SkinLook pocketLook();

} // namespace skingen
