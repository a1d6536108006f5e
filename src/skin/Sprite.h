// A sprite as the tables of the skinned controls name it: a rectangle of one sheet of the
// loaded skin.
#pragma once

#include "skin/SkinSheets.h"

#include <QRect>

class PictureArea;

struct Sprite {
    Sheet sheet;
    // A height of 0 reaches down to the sheet's bottom, however tall the skin drew it.
    QRect rect;
    // Taken instead when `rect` starts at or below the sheet's bottom (older, shorter sheets
    // keep the piece elsewhere); empty for none.
    QRect fallback = {};
};

// The rectangle `sprite` cuts from `sheet`.
QRect cutOf(const Sprite& sprite, const QImage& sheet);

// Copies `sprite` into `area` (to `dest`); false when its sheet is empty, and the area then
// shows the window beneath.
bool showSprite(PictureArea& area, const SkinSheets& sheets, const Sprite& sprite,
                QPoint dest = QPoint());
