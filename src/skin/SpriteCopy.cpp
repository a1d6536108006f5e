#include "skin/SpriteCopy.h"

#include <QPainter>

bool copySprite(QImage& target, const QImage& sheet, const QRect& source, QPoint dest) {
    if (sheet.isNull() || target.isNull())
        return false;
    const QRect inside = source.intersected(sheet.rect());
    if (inside.isEmpty())
        return true;
    const QPoint shifted = dest + (inside.topLeft() - source.topLeft());
    QPainter painter(&target);
    // Sheets are opaque; the copy replaces the pixels, it never blends.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(shifted, sheet, inside);
    return true;
}
