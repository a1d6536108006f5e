#include "skin/SkinText.h"

#include "skin/PictureArea.h"

#include <cmath>
#include <limits>
#include <optional>

namespace skintext {

namespace {

const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString punctuation = QStringLiteral(".:()-'!_+\\/[]^&%,=$#");
// Spaces and characters the font lacks share this cell, which is off the 5-pixel grid.
const QPoint blankCell(143, 0);

} // namespace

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

namespace {
// What an area shows once `text` is drawn into it from `sheet` at its present size.
QString drawingNote(const QImage& sheet, const PictureArea& target, const QString& text) {
    return QStringLiteral("%1 %2x%3 ")
               .arg(sheet.cacheKey())
               .arg(target.width())
               .arg(target.height()) +
           text;
}
} // namespace

} // namespace skintext

QString DrawSkinText(const QImage& textSheet, PictureArea& target, const QString& text) {
    using namespace skintext;
    const qsizetype n = text.size();
    const qsizetype width = glyphWidth * n;
    target.resize(int(width > maxTextWidth ? maxTextWidth : width), target.height());
    const QString note = drawingNote(textSheet, target, text);
    if (target.holdsDrawing(note))
        return text;
    // Characters past the width would be clipped anyway.
    const qsizetype visible = std::min<qsizetype>(n, maxTextWidth / glyphWidth + 1);
    for (qsizetype i = 0; i < visible; ++i) {
        const QPoint cell = glyphCell(text.at(i));
        target.copyFrom(textSheet, QRect(cell, QSize(glyphWidth, glyphHeight)),
                        QPoint(glyphWidth * int(i), 0));
    }
    target.noteDrawing(note);
    return text;
}

void DrawTimeDigits(const QImage& numbersSheet, PictureArea* const (&areas)[4], int16_t a,
                    int16_t b, int16_t c, int16_t d) {
    using namespace skintext;
    const int16_t digits[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        if (!areas[i])
            return;
        const QString note = drawingNote(numbersSheet, *areas[i], QString::number(digits[i]));
        if (areas[i]->holdsDrawing(note))
            continue;
        const QRect source(digitWidth * digits[i], 0, digitWidth, digitHeight);
        if (!areas[i]->copyFrom(numbersSheet, source))
            return;
        areas[i]->noteDrawing(note);
    }
}

namespace {

// Whole seconds, taken down toward minus infinity; nothing for text that is no number or
// does not fit 32 bits.
std::optional<int32_t> wholeSeconds(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double down = std::floor(value);
    if (down < std::numeric_limits<int32_t>::min() || down > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(down);
}

// At least two digits, a minus sign before them: 5 gives 05, -1 gives -01.
QString twoDigits(int32_t value) {
    const QString digits = QString::number(std::abs(int64_t(value))).rightJustified(2, u'0');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

std::optional<int16_t> digitOf(QChar c) {
    if (c < u'0' || c > u'9')
        return std::nullopt;
    return int16_t(c.unicode() - u'0');
}

} // namespace

QString FormatTime(const QImage& numbersSheet, PictureArea* const (&areas)[4],
                   const QString& seconds, bool draw) {
    const std::optional<int32_t> v = wholeSeconds(seconds);
    if (!v)
        return QString();
    const QString m = twoDigits(*v / 60);
    const int32_t remainder = *v % 60;
    const QString s = twoDigits(remainder < 0 ? 0 : remainder);
    const QString result = m + u':' + s;
    if (draw) {
        const auto a = digitOf(m.front());
        const auto b = digitOf(m.back());
        const auto c = digitOf(s.front());
        const auto d = digitOf(s.back());
        // A minus sign is no digit: nothing is drawn then.
        if (a && b && c && d)
            DrawTimeDigits(numbersSheet, areas, *a, *b, *c, *d);
    }
    return result;
}
