// A QImage with a painter and the few pixel-exact drawing steps the sheets are made of.
// Nothing is antialiased: every sprite is pixel art and must stay crisp at 1:1.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>

namespace skingen {

class Canvas {
public:
    Canvas(int width, int height, QColor background);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fill(const QRect& rect, QColor colour);
    void pixel(int x, int y, QColor colour);
    // Top to bottom gradient, one colour per row.
    void gradient(const QRect& rect, QColor top, QColor bottom);
    // Left to right gradient, one colour per column.
    void hgradient(const QRect& rect, QColor left, QColor right);
    // One-pixel frame: `light` on the top and left edges, `dark` on the bottom and right.
    void bevel(const QRect& rect, QColor light, QColor dark);
    void frame(const QRect& rect, QColor colour);
    // A bitmap given as rows of '#' (ink) and anything else (left alone).
    void pattern(int x, int y, const QStringList& rows, QColor ink);
    // Copies another image 1:1 to (x, y).
    void paste(int x, int y, const QImage& image, const QRect& source = QRect());

    // Ends painting and hands over the picture.
    QImage finish();

private:
    QImage image_;
    QPainter painter_;
};

// Mixes a and b: t = 0 gives a, t = 1 gives b.
QColor mix(QColor a, QColor b, double t);
// Mixes a and b around the colour wheel the shorter way, so that a meter from teal to red passes
// through green and yellow rather than grey.
QColor mixHue(QColor a, QColor b, double t);

} // namespace skingen
