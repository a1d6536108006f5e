/*
 * A slider that paints its own thumb over the window's background. The thumb's left edge in skin
 * pixels is the one stored position; the fraction and the sprite are derived from it. Setting the
 * position from code repaints without a signal, while a drag also emits moved.
 */
#include "skin/StripSlider.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

StripSlider::StripSlider(const QString& name, const QRect& track, const SkinSheets& sheets,
                         StripThumbSprites sprites, QWidget* parent)
    : PictureArea(name, track, parent), sheets_(sheets), sprites_(std::move(sprites)) {}

int StripSlider::thumbWidth() const {
    return sprites_.centre.rect.width();
}

int StripSlider::travel() const {
    // At least 1, so that fraction() never divides by zero when the thumb fills the track.
    return std::max(place().width() - thumbWidth(), 1);
}

double StripSlider::fraction() const {
    return double(left_) / travel();
}

void StripSlider::setThumbLeft(int left) {
    left_ = std::clamp(left, 0, travel());
    showState();
}

void StripSlider::setFraction(double fraction) {
    setThumbLeft(int(std::lround(fraction * travel())));
}

const Sprite& StripSlider::thumbSprite() const {
    // Multiplying avoids rounded thirds: with a travel of 100, 0 to 33 is left, 34 to 66 centre
    // and 67 up right.
    if (3 * left_ < travel())
        return sprites_.left;
    if (3 * left_ > 2 * travel())
        return sprites_.right;
    return sprites_.centre;
}

void StripSlider::showState() {
    // Clears the thumb's former place before the new one is painted.
    showWindowBeneath();
    showSprite(*this, sheets_, thumbSprite(), QPoint(left_, 0));
}

void StripSlider::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const int x = int(skinPoint(event->position()).x());
    const bool onThumb = x >= left_ && x < left_ + thumbWidth();
    // A press beside the thumb takes it by its middle, so the dragTo below makes it jump under the
    // pointer.
    grabX_ = onThumb ? x - left_ : thumbWidth() / 2;
    dragging_ = true;
    emit grabbed();
    dragTo(x);
}

void StripSlider::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (dragging_)
        dragTo(int(skinPoint(event->position()).x()));
}

void StripSlider::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    emit released();
}

void StripSlider::dragTo(int pointerX) {
    const int left = std::clamp(pointerX - grabX_, 0, travel());
    // A pointer moving beyond the track's end emits nothing more.
    if (left == left_)
        return;
    left_ = left;
    showState();
    emit moved(fraction());
}
