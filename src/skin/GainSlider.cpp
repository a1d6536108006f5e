/*
 * Paints the bar and thumb from one offset and turns mouse drags into new offsets. A press fixes
 * the grab distance, moves go through dragTo, and the release ends the drag. Only dragTo emits
 * moved, and only for a changed offset, so an owner calling setOffset gets no signal back.
 */
#include "skin/GainSlider.h"

#include "skin/GainScale.h"

#include <QMouseEvent>

GainSlider::GainSlider(const QString& name, const QRect& geometry, const SkinSheets& sheets,
                       GainSliderSprites sprites, QWidget* parent)
    : PictureArea(name, geometry, parent), sheets_(sheets), sprites_(std::move(sprites)),
      offset_(gainscale::ZeroOffset) {}

QRect GainSlider::frameRect(int frame) const {
    const int column = frame % sprites_.framesPerRow;
    const int row = frame / sprites_.framesPerRow;
    return sprites_.firstFrame.translated(column * sprites_.frameStep.x(),
                                          row * sprites_.frameStep.y());
}

void GainSlider::setOffset(int offset) {
    offset_ = gainscale::clampedOffset(offset);
    showState();
}

void GainSlider::showState() {
    const QImage& sheet = sheets_[sprites_.thumb.sheet];
    // The bar goes first, since its frame would paint over the thumb.
    copyFrom(sheet, frameRect(gainscale::barFrame(offset_)));
    showSprite(*this, sheets_, dragging_ ? sprites_.thumbPressed : sprites_.thumb,
               QPoint(1, offset_));
}

void GainSlider::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const int y = int(skinPoint(event->position()).y());
    const int thumbHeight = sprites_.thumb.rect.height();
    const bool onThumb = y >= offset_ && y < offset_ + thumbHeight;
    // With the thumb at 20, a press on it at y 23 gives 3, so the dragTo below leaves the thumb
    // where it is.
    grabY_ = onThumb ? y - offset_ : thumbHeight / 2;
    dragging_ = true;
    emit grabbed();
    dragTo(y);
    // dragTo paints nothing when the offset is unchanged, so the pressed thumb needs this call.
    showState();
}

void GainSlider::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (dragging_)
        dragTo(int(skinPoint(event->position()).y()));
}

void GainSlider::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    showState();
    emit released();
}

// Qt sends a double click in place of the second press, so no drag starts and the release after it
// emits nothing.
void GainSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void GainSlider::dragTo(int pointerY) {
    const int offset = gainscale::clampedOffset(pointerY - grabY_);
    if (offset == offset_)
        return;
    setOffset(offset);
    emit moved(offset);
}
