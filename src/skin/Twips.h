// Twips, the unit the player's geometry arithmetic is stated in: 15 to a pixel. Keeping the
// arithmetic in twips keeps its rounding.
#pragma once

#include "skin/WholeNumber.h"

#include <QPoint>

constexpr long TwipsPerPixel = 15;

// A place given in twips, in whole pixels.
inline QPoint pixelsOfTwips(long left, long top) {
    return {int(wholeNumber(double(left) / TwipsPerPixel)),
            int(wholeNumber(double(top) / TwipsPerPixel))};
}
