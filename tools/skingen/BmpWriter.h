// Writes Windows BMP files in the forms skins in the wild use: 24-bit, 8-bit palettized
// (plain or RLE8 compressed), 4-bit and 1-bit. QImage only writes 24 and 32 bits.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace skingen {

enum class BmpFormat { Rgb24, Indexed8, Rle8, Indexed4, Mono1 };

int bitsPerPixel(BmpFormat format);

// The file's bytes: BITMAPFILEHEADER, BITMAPINFOHEADER, palette, rows from the bottom up.
// The indexed formats need an image of Format_Indexed8 whose colour table fits their depth.
QByteArray encodeBmp(const QImage& image, BmpFormat format);

// The same picture with a colour table: its own colours when it has at most `maxColours`,
// otherwise each pixel mapped to the nearest of `fallback` (used for the 1-bit sheets).
QImage toIndexed(const QImage& image, int maxColours, const QList<QColor>& fallback = {});

// Maps every pixel to the nearest colour of `palette`.
QImage reduceToPalette(const QImage& image, const QList<QColor>& palette);

} // namespace skingen
