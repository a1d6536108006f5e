/*
 * Defines the two looks that skins are drawn from. Each function fills a new SkinLook and returns
 * it by value with no shared state, so a caller can change its copy, as writeTestSkins does with
 * the name and description. The first look shades its surfaces from top to bottom; the second is
 * built from sixteen named colours that also form its fixed palette.
 */
#include "SkinLook.h"

namespace skingen {

// Sets every field but fixedPalette, which stays empty so that the sheets keep the shades the
// drawers mix. An unset QColor is invalid, so a colour added to SkinLook needs a value here and in
// pocketLook.
SkinLook zunovoLook() {
    SkinLook look;
    look.name = QStringLiteral("Zunovo");
    look.title = QStringLiteral("ZUNOVO");
    look.description = QStringLiteral(
        "The default Zunovo skin: a graphite case with a cyan display and amber lamps.");
    // The number is read as 0xRRGGBB and the colour is opaque: 0x0c0e12 is red 12, green 14, blue
    // 18.
    look.edge = QColor(0x0c0e12);
    look.bodyTop = QColor(0x3a404a);
    look.bodyBottom = QColor(0x23272e);
    look.bodyLight = QColor(0x5a626e);
    look.bodyShadow = QColor(0x16191e);
    look.label = QColor(0x8d97a5);
    look.titleTop = QColor(0x4a5563);
    look.titleBottom = QColor(0x2a3038);
    look.titleIdleTop = QColor(0x3a3f47);
    look.titleIdleBottom = QColor(0x2a2e34);
    look.titleInk = QColor(0xe8edf2);
    look.titleIdleInk = QColor(0x8a919b);
    look.titleStripe = QColor(0x5fd3dc);
    look.buttonTop = QColor(0x59616d);
    look.buttonBottom = QColor(0x343941);
    look.pressedTop = QColor(0x1e2227);
    look.pressedBottom = QColor(0x2c3138);
    look.buttonLight = QColor(0x7c8592);
    look.buttonShadow = QColor(0x1a1d22);
    look.buttonBorder = QColor(0x0e1013);
    look.icon = QColor(0xdde3ea);
    look.iconPressed = QColor(0x5fe0e8);
    look.iconShadow = QColor(0x15181c);
    look.lcd = QColor(0x08141b);
    look.lcdInk = QColor(0x62e6ee);
    look.lcdGhost = QColor(0x11262f);
    look.lcdFrameDark = QColor(0x07090b);
    look.lcdFrameLight = QColor(0x4d5561);
    look.accent = QColor(0xffa53d);
    look.accentDim = QColor(0x4a3420);
    look.quiet = QColor(0x2fb7c4);
    look.loud = QColor(0xff6a3d);
    look.groove = QColor(0x0d1116);
    look.grooveLight = QColor(0x27313b);
    look.thumbTop = QColor(0xc9d0d8);
    look.thumbBottom = QColor(0x7b8491);
    look.thumbPressedTop = QColor(0xffc27a);
    look.thumbPressedBottom = QColor(0xd9801f);
    look.listText = QColor(0x62e6ee);
    look.listCurrent = QColor(0xffffff);
    look.listBackground = QColor(0x08141b);
    look.listSelected = QColor(0x1d4656);
    return look;
}

SkinLook pocketLook() {
    const QColor ink(0x1f1d1a), cream(0xf3ecdc), body(0xdcd2bd), shade(0xbcb09a), dark(0x8a806c),
        brown(0x4c463d), lcd(0xabbb8b), lcdGhost(0x9aab7b), lcdInk(0x2c3a1e), lcdMid(0x62733f),
        red(0xd4503c), redDim(0x7d3326), blue(0x3d6d9e), white(0xffffff), amber(0xe6a23a),
        green(0x6f923a);

    SkinLook look;
    look.name = QStringLiteral("Zunovo Pocket");
    look.title = QStringLiteral("ZUNOVO POCKET");
    look.description = QStringLiteral(
        "A cream pocket player with an olive liquid-crystal display, drawn in 16 colours.");
    // Lists all sixteen constants above, as many as a 4-bit index (0 to 15) can address. A colour
    // used below but absent here would not survive the reduction of the sheets.
    look.fixedPalette = {ink,    cream,  body, shade,  dark, brown, lcd,   lcdGhost,
                         lcdInk, lcdMid, red,  redDim, blue, white, amber, green};
    look.edge = ink;
    // Top and bottom are equal here and in the title, button and thumb pairs below, so a ramp
    // between them has no in-between shades to reduce.
    look.bodyTop = body;
    look.bodyBottom = body;
    look.bodyLight = cream;
    look.bodyShadow = dark;
    look.label = brown;
    look.titleTop = blue;
    look.titleBottom = blue;
    look.titleIdleTop = shade;
    look.titleIdleBottom = shade;
    look.titleInk = white;
    look.titleIdleInk = brown;
    look.titleStripe = cream;
    look.buttonTop = cream;
    look.buttonBottom = cream;
    look.pressedTop = shade;
    look.pressedBottom = shade;
    look.buttonLight = white;
    look.buttonShadow = dark;
    look.buttonBorder = brown;
    look.icon = brown;
    look.iconPressed = red;
    look.iconShadow = shade;
    look.lcd = lcd;
    look.lcdInk = lcdInk;
    look.lcdGhost = lcdGhost;
    look.lcdFrameDark = brown;
    look.lcdFrameLight = cream;
    look.accent = red;
    look.accentDim = redDim;
    // These ends differ, so the slider rows can mix shades outside the palette, which are then
    // reduced to one of its sixteen colours.
    look.quiet = green;
    look.loud = red;
    look.groove = lcdMid;
    look.grooveLight = lcd;
    look.thumbTop = cream;
    look.thumbBottom = cream;
    look.thumbPressedTop = amber;
    look.thumbPressedBottom = amber;
    look.listText = lcdInk;
    look.listCurrent = ink;
    look.listBackground = lcd;
    look.listSelected = lcdGhost;
    return look;
}

} // namespace skingen
