// eqmain.bmp and eq_ex.bmp: the equalizer window, its controls and its shaded strip.
#include "BmpWriter.h"
#include "Canvas.h"
#include "Elements.h"
#include "Icons.h"
#include "Layout.h"
#include "PixelFont.h"
#include "Sheets.h"

#include <cmath>

namespace skingen {
namespace {

using namespace layout;

const QString EqualizerTitle = QStringLiteral("EQUALIZER");
// The length of this list also sets how many band grooves are drawn, so a label added or removed
// changes the sliders too.
const QStringList BandLabels = {"60", "170", "310", "600", "1K", "3K", "6K", "12K", "14K", "16K"};

QRect bandSlider(int band) {
    // Bands share the preamp slider's top row and differ only in x, one eqBandStep apart.
    return QRect(QPoint(eqBandX + eqBandStep * band, eqPreampSlider.y()), eqBarSize);
}

void drawSmallTextCentred(Canvas& canvas, const QRect& over, int y, const QString& text,
                          QColor ink) {
    // Only the x of the centred position is used; the row is the caller's, so that labels of
    // different sliders stay on one line.
    drawSmallText(canvas, centred(over, QSize(smallTextWidth(text), 5)).x(), y, text, ink);
}

// The labels under the sliders and the gain scale beside the bands.
void drawSliderLabels(Canvas& canvas, const SkinLook& look) {
    // bottom() is the slider's last row, so adding 4 leaves three blank rows above the labels.
    const int labelY = eqPreampSlider.bottom() + 4;
    drawSmallTextCentred(canvas, eqPreampSlider, labelY, QStringLiteral("PREAMP"), look.label);
    for (int band = 0; band < int(BandLabels.size()); ++band)
        drawSmallTextCentred(canvas, bandSlider(band), labelY, BandLabels[band], look.label);
    // The thumb's middle is 5 pixels below its offset: +12 dB at 0, 0 dB at 25, -12 dB at 50.
    const struct {
        const char* text;
        int offset;
    } marks[] = {{"+12 DB", 0}, {"+0 DB", 25}, {"-12 DB", 50}};
    for (const auto& mark : marks) {
        const QString text = QString::fromLatin1(mark.text);
        // Adding 5 finds the thumb's middle and taking off 2 centres the five-row text on it: for
        // 0 dB the text starts at 25 + 5 - 2 = 28 and covers rows 28 to 32, around row 30.
        const int y = eqPreampSlider.y() + mark.offset + 5 - 2;
        // The marks are aligned on the right, so the different lengths all end the same distance
        // before the first band.
        drawSmallText(canvas, eqBandX - 4 - smallTextWidth(text), y, text, look.label);
    }
}

void drawEqTitleStrip(Canvas& canvas, QPoint at, const SkinLook& look, Focus focus) {
    // The strip comes before its buttons, which are painted over it.
    drawTitleStrip(canvas, at, look, focus, EqualizerTitle, {6, 249});
    drawSmallButton(canvas, at + eqShadeButton, look, Press::Up, icons::shade());
    drawSmallButton(canvas, at + eqCloseButton, look, Press::Up, icons::close());
}

void drawBackground(Canvas& canvas, const SkinLook& look) {
    drawCase(canvas, eqWindow, look);
    drawEqTitleStrip(canvas, {0, 0}, look, Focus::Active);
    // The panel is one pixel larger on each side, so its bevel lies around the graph area and
    // takes nothing from it.
    drawDisplayPanel(canvas, eqGraph.adjusted(-1, -1, 1, 1), look);
    drawGroove(canvas, eqPreampSlider, look);
    for (int band = 0; band < int(BandLabels.size()); ++band)
        drawGroove(canvas, bandSlider(band), look);
    drawSliderLabels(canvas, look);
}

// ON and AUTO: a lamp, lit when on, beside the word.
void drawSwitch(Canvas& canvas, const QRect& rect, const SkinLook& look, const QString& word,
                bool on, Press press) {
    drawButtonFace(canvas, rect, look, press);
    const int sink = press == Press::Down ? 1 : 0;
    // The lamp is 3 wide and starts at column 3, or 4 when pressed, so it reaches column 6 at
    // most. The word's area starts at column 7 and never overlaps it.
    canvas.fill(QRect(rect.left() + 3 + sink, rect.top() + 3 + sink, 3, 6),
                on ? look.accent : look.accentDim);
    const QRect wordArea = rect.adjusted(7, 0, 0, 0);
    const QPoint at = centred(wordArea, QSize(smallTextWidth(word), 5)) + QPoint(sink, sink);
    drawSmallText(canvas, at.x(), at.y(), word, on ? look.accent : look.icon);
}

void drawSwitches(Canvas& canvas, const SkinLook& look) {
    const struct {
        bool on;
        Press press;
    } looks[] = {{false, Press::Up}, {true, Press::Up}, {false, Press::Down}, {true, Press::Down}};
    for (int i = 0; i < 4; ++i) {
        drawSwitch(canvas, QRect(QPoint(eqOnX[i], eqButtonY), eqOnButton.size()), look, "ON",
                   looks[i].on, looks[i].press);
        drawSwitch(canvas, QRect(QPoint(eqAutoX[i], eqButtonY), eqAutoButton.size()), look, "AUTO",
                   looks[i].on, looks[i].press);
    }
}

// A bar lit from the bottom up to `level` (0 the lowest gain, 1 the highest), with a tick at
// 0 dB on each side.
void drawBarFrame(Canvas& canvas, QPoint at, double level, const SkinLook& look) {
    const QRect bar(at, eqBarSize);
    drawGroove(canvas, bar, look);
    // The height runs from 1 to 58 pixels, so even the lowest level shows a lit row. At 0.5, 28.5
    // rounds up to 29 and gives 30.
    const int lit = 1 + int(std::lround(level * 57));
    // The column grows upwards from a fixed last row, two above the bar's bottom: with lit = 1 its
    // top is that row itself, and each further pixel moves the top up by one.
    const QRect column(bar.left() + 5, bar.bottom() - 2 - lit + 1, 4, lit);
    canvas.fill(column, mixHue(look.quiet, look.loud, level));
    const int middle = bar.top() + 31;
    canvas.fill(QRect(bar.left() + 2, middle, 2, 1), look.grooveLight);
    canvas.fill(QRect(bar.right() - 3, middle, 2, 1), look.grooveLight);
}

void drawBarFrames(Canvas& canvas, const SkinLook& look) {
    // Frames run left to right, 14 to a row, 15 pixels apart and 65 between rows: frame 15 is in
    // the second row at x = 13 + 15 = 28, y = 164 + 65 = 229. Dividing by eqBarFrames - 1 gives
    // the first frame level 0 and the last exactly 1.
    for (int i = 0; i < eqBarFrames; ++i)
        drawBarFrame(canvas, QPoint(13 + (i % 14) * 15, 164 + (i / 14) * 65),
                     i / double(eqBarFrames - 1), look);
}

// The graph's face: a dotted grid with the 0 dB row marked, the colour strip from loud at the
// top (+12 dB) to quiet at the bottom (-12 dB), and the preamp's line.
void drawGraphParts(Canvas& canvas, const SkinLook& look) {
    const QRect face = eqGraphBackground;
    canvas.fill(face, look.lcd);
    // The 0 dB row gets a dot in every second column; the top and bottom rows get one in every
    // eighth, counted from the face's left edge.
    for (int x = face.left(); x <= face.right(); x += 2) {
        canvas.pixel(x, face.top() + 9, look.lcdGhost);
        if ((x - face.left()) % 8 == 0) {
            canvas.pixel(x, face.top(), look.lcdGhost);
            canvas.pixel(x, face.bottom(), look.lcdGhost);
        }
    }
    // Dividing by height - 1 puts pure `loud` in the first row and pure `quiet` in the last. These
    // are the same two colours the slider bars use, so a gain looks alike on both.
    const QRect strip = eqGraphColours;
    for (int row = 0; row < strip.height(); ++row)
        canvas.pixel(strip.x(), strip.y() + row,
                     mixHue(look.loud, look.quiet, row / double(strip.height() - 1)));
    canvas.fill(eqPreampLine, mix(look.lcd, look.lcdInk, 0.45));
}

// A 3 x 7 thumb of the shaded strip's small sliders.
void drawTinyThumb(Canvas& canvas, QPoint at, QColor colour, const SkinLook& look) {
    const QRect thumb(at, QSize(3, 7));
    // The border colour fills the whole thumb first; the gradient then covers only the single
    // inner column, 5 rows high, and leaves a one-pixel outline.
    canvas.fill(thumb, look.buttonBorder);
    canvas.gradient(QRect(at.x() + 1, at.y() + 1, 1, 5), colour.lighter(125), colour);
}

void drawShadedStrip(Canvas& canvas, int y, const SkinLook& look, Focus focus) {
    const bool active = focus == Focus::Active;
    const QRect strip(0, y, 275, 14);
    canvas.frame(strip, look.edge);
    const QRect inner = strip.adjusted(1, 1, -1, -1);
    canvas.gradient(inner, active ? look.titleTop : look.titleIdleTop,
                    active ? look.titleBottom : look.titleIdleBottom);
    canvas.fill(QRect(inner.left(), inner.top(), inner.width(), 1), look.bodyLight);
    drawCellText(canvas, 8, y + 4, u"EQ", active ? look.titleInk : look.titleIdleInk);
    // The track positions are relative to the strip's top, so they are moved down by y to serve
    // both the active and the inactive strip.
    drawGroove(canvas, eqShadeVolumeTrack.translated(0, y), look);
    drawGroove(canvas, eqShadeBalanceTrack.translated(0, y), look);
    drawSmallButton(canvas, QPoint(254, y + 3), look, Press::Up, icons::expand());
    drawSmallButton(canvas, QPoint(264, y + 3), look, Press::Up, icons::close());
}

// A skin of few colours keeps the visualizer within them too.
QList<QColor> inPalette(const QList<QColor>& colours, const SkinLook& look) {
    if (look.fixedPalette.isEmpty())
        return colours;
    // The colours become an image one pixel high because reduceToPalette() works on images.
    // Reading the pixels back by index keeps their number and order, which the callers' line
    // positions depend on.
    QImage row(int(colours.size()), 1, QImage::Format_RGB32);
    for (int i = 0; i < colours.size(); ++i)
        row.setPixelColor(i, 0, colours[i]);
    const QImage reduced = reduceToPalette(row, look.fixedPalette);
    QList<QColor> snapped;
    for (int i = 0; i < colours.size(); ++i)
        snapped.append(reduced.pixelColor(i, 0));
    return snapped;
}

} // namespace

QImage drawEqmain(const SkinLook& look) {
    // The sheet starts in the edge colour, so whatever the pieces below leave uncovered keeps it.
    // The window goes first, and the title strips, pressed buttons and bar frames follow at the
    // places given in the layout.
    Canvas canvas(275, 315, look.edge);
    drawBackground(canvas, look);
    drawEqTitleStrip(canvas, {0, eqTitleActiveY}, look, Focus::Active);
    drawEqTitleStrip(canvas, {0, eqTitleInactiveY}, look, Focus::Inactive);
    drawSmallButton(canvas, eqClosePressed, look, Press::Down, icons::close());
    drawSwitches(canvas, look);
    drawThumb(canvas, QRect(eqThumb, eqThumbSize), look, Press::Up);
    drawThumb(canvas, QRect(eqThumbPressed, eqThumbSize), look, Press::Down);
    drawBarFrames(canvas, look);
    drawWordButton(canvas, eqPresets, look, Press::Up, QStringLiteral("PRESETS"), look.icon);
    drawWordButton(canvas, eqPresetsPressed, look, Press::Down, QStringLiteral("PRESETS"),
                   look.icon);
    drawGraphParts(canvas, look);
    return canvas.finish();
}

QImage drawEqEx(const SkinLook& look) {
    Canvas canvas(275, 82, look.edge);
    drawShadedStrip(canvas, eqShadeActiveY, look, Focus::Active);
    drawShadedStrip(canvas, eqShadeInactiveY, look, Focus::Inactive);
    drawSmallButton(canvas, eqUnshade, look, Press::Up, icons::expand());
    drawSmallButton(canvas, eqUnshadePressed, look, Press::Down, icons::expand());
    drawSmallButton(canvas, eqExClose, look, Press::Up, icons::close());
    drawSmallButton(canvas, eqExClosePressed, look, Press::Down, icons::close());
    // Each slider's thumb takes the colour of the part of the track it is on.
    const QColor middle = mixHue(look.quiet, look.loud, 0.5);
    const QColor volume[] = {look.quiet, middle, look.loud};
    // Volume grows louder from left to right, while balance is quiet in the centre and loud
    // towards either side.
    const QColor balance[] = {look.loud, look.quiet, look.loud};
    for (int part = 0; part < 3; ++part) {
        // Thumbs are 3 wide and placed without gaps: volume at x = 1, 4 and 7, balance at 11, 14
        // and 17, which leaves column 10 free between the groups.
        drawTinyThumb(canvas, QPoint(1 + 3 * part, eqExThumbY), volume[part], look);
        drawTinyThumb(canvas, QPoint(11 + 3 * part, eqExThumbY), balance[part], look);
    }
    return canvas.finish();
}

QString drawVisColours(const SkinLook& look) {
    // Colours are known by their line in the file, so the order is fixed: 2 for the background and
    // its dots, 16 for the bars, 5 for the oscilloscope and 1 for the peaks, 24 in all.
    QList<QColor> colours = {look.lcd, look.lcdGhost};
    for (int row = 0; row < 16; ++row) // analyser bars, top row first
        colours.append(mixHue(look.loud, look.quiet, row / 15.0));
    // Each step fades the ink by a further 15 percent towards the display colour: the first is
    // pure ink, the fifth 60 percent of the way.
    for (int ring = 0; ring < 5; ++ring) // oscilloscope, centre line first
        colours.append(mix(look.lcdInk, look.lcd, ring * 0.15));
    colours.append(look.listCurrent); // peak dots
    // The reduction waits until the list is complete, so that no entry escapes the palette.
    colours = inPalette(colours, look);
    QStringList lines;
    for (const QColor& colour : colours)
        lines.append(
            QStringLiteral("%1,%2,%3,").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    // Each line already ends in a comma, as in "0,128,255,"; the last one gets its own CR LF here
    // because join() adds none after it.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace skingen
