#include "skin/FontColours.h"

#include "skin/SkinText.h"

#include <QHash>

#include <optional>

namespace skintext {

namespace {

// The cells of the letters A to Z and of the digits: every skin draws them.
QRect letterCells(const QImage& sheet) {
    return QRect(0, 0, 26 * glyphWidth, 2 * glyphHeight).intersected(sheet.rect());
}

// The most common colour of `counts` other than `except`, or `except` when there is none.
QRgb mostCommon(const QHash<QRgb, int>& counts, std::optional<QRgb> except) {
    QRgb best = except.value_or(qRgb(0, 0, 0));
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() == except || it.value() <= bestCount)
            continue;
        best = it.key();
        bestCount = it.value();
    }
    return best;
}

} // namespace

FontColours fontColours(const QImage& textSheet) {
    const QImage sheet = textSheet.convertToFormat(QImage::Format_RGB32);
    const QRect cells = letterCells(sheet);
    QHash<QRgb, int> counts;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            ++counts[sheet.pixel(x, y)];
    const QRgb paper = mostCommon(counts, std::nullopt);
    return {paper, mostCommon(counts, paper)};
}

} // namespace skintext
