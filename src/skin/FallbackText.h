// A line of text in a system font, for texts with characters the skin's bitmap font has no
// form of (Cyrillic, Greek, Japanese, ...): in capitals, as the skin's font writes, at the
// height of its 6-pixel cells and in its colours, so that such a title is never blank.
#pragma once

#include <QImage>
#include <QString>

namespace skintext {

struct FontColours;

// The width in pixels `text` takes in the system font, unclipped.
int fallbackWidth(const QString& text);

// `text` drawn in the system font on the font's paper, `width` pixels wide and as high as a
// cell of the skin's font; what does not fit is cut off at the right.
QImage drawFallbackText(const QString& text, const FontColours& colours, int width);

} // namespace skintext
