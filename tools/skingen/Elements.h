// Pieces that recur on several sheets: raised and pressed buttons, recessed display panels,
// slider thumbs. Drawing them in one place keeps every sheet of a skin alike.
#pragma once

#include "SkinLook.h"

#include <QRect>
#include <QSize>
#include <QStringList>

#include <utility>

namespace skingen {

class Canvas;

enum class Press { Up, Down };
enum class Focus { Active, Inactive };

// A button face filling `rect`, outline included.
void drawButtonFace(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press);
// A button with a symbol centred on it; pressed, the symbol sinks by a pixel and lights up.
void drawIconButton(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press,
                    const QStringList& icon);
// A 9 x 9 window button with a 5 x 5 symbol.
void drawSmallButton(Canvas& canvas, QPoint at, const SkinLook& look, Press press,
                     const QStringList& icon);
// A button lettered in the small font.
void drawWordButton(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press,
                    const QString& word, QColor ink);
// Where a pattern of `size` lands when centred in `rect`.
QPoint centred(const QRect& rect, QSize size);
QSize patternSize(const QStringList& rows);

// A display window sunk into the case: dark upper-left edge, light lower-right edge.
void drawDisplayPanel(Canvas& canvas, const QRect& rect, const SkinLook& look);
// A small slider knob filling `rect` (volume, balance, position).
void drawThumb(Canvas& canvas, const QRect& rect, const SkinLook& look, Press press);
// A groove for a slider, filling `rect`.
void drawGroove(Canvas& canvas, const QRect& rect, const SkinLook& look);
// A 275 x 14 title strip at `at`: the lettering centred, stripes on each side of it between
// `stripes` (columns from the strip's left edge); the window buttons are drawn over it.
void drawTitleStrip(Canvas& canvas, QPoint at, const SkinLook& look, Focus focus,
                    const QString& title, std::pair<int, int> stripes);
// The case surface: gradient body with a bevelled outline.
void drawCase(Canvas& canvas, const QRect& rect, const SkinLook& look);

} // namespace skingen
