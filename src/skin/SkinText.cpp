/*
 * Turns text and time digits into pixel copies from the skin's sheets. A text first becomes a
 * line, folded to the font where that makes it fit, and the line is then copied cell by cell or,
 * failing that, drawn whole in the fallback font. Width and drawing both start from the same line,
 * so measuring and painting agree. Each finished drawing leaves a note on its picture area, and a
 * later call with the same sheet, size and content stops there.
 */
#include "skin/SkinText.h"

#include "skin/ClockText.h"
#include "skin/FallbackText.h"
#include "skin/FontColours.h"
#include "skin/FontFolding.h"
#include "skin/PictureArea.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace skintext {

namespace {

const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// A character's place in this string is its cell number, so the order must match the sheet: "-"
// has index 4 and lies at x = 55 + 5 * 4 = 75 in the second row.
const QString punctuation = QStringLiteral(".:()-'!_+\\/[]^&%,=$#");
// Spaces and characters the font lacks share this cell, which is off the 5-pixel grid.
const QPoint blankCell(143, 0);

} // namespace

// Letters are looked up in upper case, so "a" and "A" share a cell. The later checks override the
// earlier ones, and what matches nowhere ends in the blank cell.
QPoint glyphCell(QChar c) {
    std::optional<QPoint> cell;
    const QChar u = c.toUpper();
    if (const qsizetype n = letters.indexOf(u); n >= 0)
        cell = QPoint(glyphWidth * int(n), 0);
    else if (u == u'"')
        cell = QPoint(130, 0);
    else if (u == u'@')
        cell = QPoint(135, 0);
    else if (u >= u'0' && u <= u'9')
        cell = QPoint(glyphWidth * (u.unicode() - u'0'), 6);
    if (const qsizetype k = punctuation.indexOf(c); k >= 0)
        cell = QPoint(55 + glyphWidth * int(k), 6);
    if (!cell || c == u' ')
        cell = blankCell;
    if (c == u'*')
        cell = QPoint(20, 12);
    if (c == u'?')
        cell = QPoint(15, 12);
    return *cell;
}

// The blank cell doubles as the mark for "not in the font". That works because its x of 143 is no
// multiple of 5, so no real glyph has the same corner; the space needs its own test.
bool fontHas(QChar c) {
    return c == u' ' || glyphCell(c) != blankCell;
}

namespace {
bool fontHasAll(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), fontHas);
}
} // namespace

QString lineText(const QString& text) {
    if (fontHasAll(text))
        return text;
    // Folding is all or nothing: if even one character stays outside the font, the folded form is
    // dropped and the original is composed (NFC) for the system font.
    const QString folded = foldToFont(text);
    return fontHasAll(folded) ? folded : text.normalized(QString::NormalizationForm_C);
}

int lineWidth(const QString& text) {
    const QString line = lineText(text);
    return fontHasAll(line) ? glyphWidth * int(line.size()) : fallbackWidth(line);
}

namespace {
// What an area shows once `text` is drawn into it from `sheet` at its present size.
QString drawingNote(const QImage& sheet, const PictureArea& target, const QString& text) {
    // The cache key changes when another image is loaded or the pixels are altered, so a new skin
    // invalidates the note even where the text is the same.
    return QStringLiteral("%1 %2x%3 ")
               .arg(sheet.cacheKey())
               .arg(target.place().width())
               .arg(target.place().height()) +
           text;
}
} // namespace

} // namespace skintext

namespace {

void drawGlyphs(const QImage& textSheet, PictureArea& target, const QString& line) {
    using namespace skintext;
    // Characters past the width would be clipped anyway.
    const qsizetype visible = std::min<qsizetype>(line.size(), maxTextWidth / glyphWidth + 1);
    // At most 154 / 5 + 1 = 31 glyphs are copied; the last one starts at x = 150 and is cut after
    // 4 pixels.
    for (qsizetype i = 0; i < visible; ++i) {
        const QPoint cell = glyphCell(line.at(i));
        target.copyFrom(textSheet, QRect(cell, QSize(glyphWidth, glyphHeight)),
                        QPoint(glyphWidth * int(i), 0));
    }
}

} // namespace

QString DrawSkinText(const QImage& textSheet, PictureArea& target, const QString& text) {
    using namespace skintext;
    const QString line = lineText(text);
    const bool inFont = fontHasAll(line);
    const int width = inFont ? glyphWidth * int(line.size()) : fallbackWidth(line);
    // The resize has to come before the note, which records the area's size. The height stays as
    // it is.
    target.resizeTo(QSize(std::min(width, maxTextWidth), target.place().height()));
    const QString note = drawingNote(textSheet, target, text);
    if (target.holdsDrawing(note))
        return text;
    // The fallback font takes its colours from the text sheet, so a null sheet goes the glyph way
    // even for a line outside the font.
    if (inFont || textSheet.isNull()) {
        drawGlyphs(textSheet, target, line);
    } else {
        const QImage drawn = drawFallbackText(line, fontColours(textSheet), target.place().width());
        target.copyFrom(drawn, drawn.rect());
    }
    target.noteDrawing(note);
    return text;
}

void DrawTimeDigits(const QImage& numbersSheet, PictureArea* const (&areas)[4], int16_t a,
                    int16_t b, int16_t c, int16_t d) {
    using namespace skintext;
    const int16_t digits[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        // A missing area ends the drawing just as a failed copy does; the areas after it keep what
        // they show.
        if (!areas[i])
            return;
        const QString note = drawingNote(numbersSheet, *areas[i], QString::number(digits[i]));
        if (areas[i]->holdsDrawing(note))
            continue;
        const QRect source(digitWidth * digits[i], 0, digitWidth, digitHeight);
        // The note is set after a successful copy, so a digit that failed is tried again on the
        // next call.
        if (!areas[i]->copyFrom(numbersSheet, source))
            return;
        areas[i]->noteDrawing(note);
    }
}

// Needs the text sheet of the same skin for the "-" glyph. A null digit sheet is handed back as it
// is.
QImage DigitSheetWithMinus(const QImage& numbersSheet, const QImage& textSheet) {
    using namespace skintext;
    const int minusX = digitWidth * minusDigit;
    if (numbersSheet.isNull() || numbersSheet.width() >= minusX + digitWidth)
        return numbersSheet;
    const int height = numbersSheet.height();
    QImage sheet(minusX + digitWidth, height, QImage::Format_RGB32);
    sheet.fill(PictureArea::blankColour);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, numbersSheet);
    // Cell 10, at x = 90, is the blank digit. A sheet too narrow to have it leaves the minus on
    // the plain fill colour.
    const int blankX = digitWidth * 10;
    if (numbersSheet.width() >= blankX + digitWidth)
        painter.drawImage(QPoint(minusX, 0), numbersSheet, QRect(blankX, 0, digitWidth, height));
    // Centred in the part of the cell the digit areas show.
    const QPoint at(minusX + (digitWidth - glyphWidth) / 2,
                    (std::min(height, digitHeight) - glyphHeight) / 2);
    // With a 9 x 13 cell and a 5 x 6 glyph the minus sits 2 pixels in and 3 down.
    painter.drawImage(at, textSheet, QRect(glyphCell(u'-'), QSize(glyphWidth, glyphHeight)));
    return sheet;
}
