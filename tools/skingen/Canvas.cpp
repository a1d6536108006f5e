/*
 * Paints whole-pixel shapes into an RGB32 image through one QPainter that stays open from the
 * constructor until finish(). Later steps paint over earlier ones, so callers draw from back to
 * front. The two gradients ask mix() for one colour per row or column. finish() closes the painter
 * and moves the image out, so it must be the last call on a canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace skingen {

Canvas::Canvas(int width, int height, QColor background)
    : image_(width, height, QImage::Format_RGB32) {
    image_.fill(background);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::fill(const QRect& rect, QColor colour) {
    painter_.fillRect(rect, colour);
}

void Canvas::pixel(int x, int y, QColor colour) {
    painter_.fillRect(x, y, 1, 1, colour);
}

void Canvas::gradient(const QRect& rect, QColor top, QColor bottom) {
    const int rows = rect.height();
    for (int i = 0; i < rows; ++i) {
        // Dividing by rows - 1 makes the first row exactly `top` and the last exactly `bottom`:
        // five rows use t = 0, 0.25, 0.5, 0.75 and 1. A single row takes `top` and avoids dividing
        // by zero.
        const double t = rows > 1 ? double(i) / (rows - 1) : 0.0;
        painter_.fillRect(rect.left(), rect.top() + i, rect.width(), 1, mix(top, bottom, t));
    }
}

void Canvas::hgradient(const QRect& rect, QColor left, QColor right) {
    const int columns = rect.width();
    for (int i = 0; i < columns; ++i) {
        const double t = columns > 1 ? double(i) / (columns - 1) : 0.0;
        painter_.fillRect(rect.left() + i, rect.top(), 1, rect.height(), mix(left, right, t));
    }
}

void Canvas::bevel(const QRect& rect, QColor light, QColor dark) {
    painter_.fillRect(rect.left(), rect.top(), rect.width(), 1, light);
    painter_.fillRect(rect.left(), rect.top(), 1, rect.height(), light);
    // The dark edges come last, so the top right and bottom left corners, which both colours
    // cover, end up dark.
    painter_.fillRect(rect.left(), rect.bottom(), rect.width(), 1, dark);
    painter_.fillRect(rect.right(), rect.top(), 1, rect.height(), dark);
}

void Canvas::frame(const QRect& rect, QColor colour) {
    bevel(rect, colour, colour);
}

void Canvas::pattern(int x, int y, const QStringList& rows, QColor ink) {
    for (int row = 0; row < rows.size(); ++row) {
        const QString& line = rows[row];
        for (int column = 0; column < line.size(); ++column) {
            if (line[column] == u'#')
                pixel(x + column, y + row, ink);
        }
    }
}

void Canvas::paste(int x, int y, const QImage& image, const QRect& source) {
    const QRect from = source.isNull() ? image.rect() : source;
    painter_.drawImage(QPoint(x, y), image, from);
}

QImage Canvas::finish() {
    // The painter must let go of the image before it is moved away.
    painter_.end();
    return std::move(image_);
}

QColor mix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Adding 0.5 before the cut to int rounds to the nearest step: 10 to 20 at t = 0.25 gives 12.5
    // + 0.5 = 13.
    const auto channel = [t](int from, int to) { return int(from + (to - from) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QColor mixHue(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    double ha = a.hsvHueF(), hb = b.hsvHueF();
    // Hues run from 0 to 1 and wrap. From 0.9 to 0.1 the gap is over half the wheel, so 0.1
    // becomes 1.1; halfway is then 1.0, which the floor below brings back to 0, not the 0.5 on the
    // far side.
    if (hb - ha > 0.5)
        hb -= 1.0;
    else if (ha - hb > 0.5)
        hb += 1.0;
    double hue = ha + (hb - ha) * t;
    hue -= std::floor(hue);
    const auto lerp = [t](double from, double to) { return from + (to - from) * t; };
    return QColor::fromHsvF(float(hue), float(lerp(a.hsvSaturationF(), b.hsvSaturationF())),
                            float(lerp(a.valueF(), b.valueF())))
        .toRgb();
}

} // namespace skingen
