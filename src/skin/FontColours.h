// The two colours of the skin's bitmap font, read from the letters of its Text sheet, for
// texts drawn in another font that should look like the skin's own.
#pragma once

#include <QImage>
#include <QRgb>

namespace skintext {

struct FontColours {
    QRgb paper; // behind the letters
    QRgb ink;   // the letters
};

// Letters are thin, so the most common colour of the letter and digit cells is the paper and
// the most common other colour the ink. A sheet of one colour has ink of that colour, as its
// own letters are invisible too; an empty sheet gives black paper with black ink.
FontColours fontColours(const QImage& textSheet);

} // namespace skintext
