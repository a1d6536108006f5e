// Text for the skin's bitmap font, which has only Latin capitals, digits and a few signs:
// letters with diacritics lose them (Ř -> R), letters that do not decompose and typographic
// signs take the nearest form the font has (ß -> SS, Ø -> O, ’ -> '), so that a Czech or
// Polish title reads in the skin's own letters.
#pragma once

#include <QString>

namespace skintext {

// `text` with every character the font lacks replaced by its nearest form where it has one;
// other characters (Cyrillic, Japanese, ...) stay as they are.
QString foldToFont(const QString& text);

} // namespace skintext
