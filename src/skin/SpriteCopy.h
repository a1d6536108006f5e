// Copies one sprite 1:1 from a sheet onto a picture, as a bit-block transfer does.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Copies `source` of `sheet` to `dest` of `target`, never stretched. Parts of the source that
// lie outside the sheet, and parts of the destination outside the target, are left out.
// Returns false, copying nothing, when the sheet is empty.
bool copySprite(QImage& target, const QImage& sheet, const QRect& source, QPoint dest);
