/*
 * Resolves a sprite to a rectangle of its sheet and copies that into an area.
 */
#include "skin/Sprite.h"

#include "skin/PictureArea.h"

QRect cutOf(const Sprite& sprite, const QImage& sheet) {
    QRect rect = sprite.rect;
    if (rect.height() != 0)
        return rect;
    // A sheet 16 pixels high and a sprite starting at y = 10 give a height of 6.
    const int below = sheet.height() - rect.y();
    if (below <= 0 && !sprite.fallback.isEmpty())
        return sprite.fallback;
    rect.setHeight(std::max(below, 0));
    return rect;
}

bool showSprite(PictureArea& area, const SkinSheets& sheets, const Sprite& sprite, QPoint dest) {
    const QImage& sheet = sheets[sprite.sheet];
    return area.copyFrom(sheet, cutOf(sprite, sheet), dest);
}
