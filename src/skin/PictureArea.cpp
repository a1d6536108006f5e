/*
 * Keeps the area's picture in skin pixels and enlarges it only when painting. Copies go into the
 * picture first and then schedule an update, while paintNow tries the window's backing store and
 * falls back to an immediate repaint. The picture is fitted to the current place before it is
 * copied into, read or drawn, so a resize needs no handler of its own.
 */
#include "skin/PictureArea.h"

#include "skin/ScreenWrite.h"
#include "skin/SkinWindow.h"
#include "skin/SpriteCopy.h"

#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(const QString& name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setPlace(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent) {
        // Room is counted in skin pixels: a parent 550 wide at scale 2 with the area at x 200
        // leaves 550 / 2 - 200 = 75, a maximum of 150 widget pixels. A starting size beyond the
        // room still stands.
        const int s = scale();
        const QSize room(parent->width() / s - geometry.x(), parent->height() / s - geometry.y());
        setMaximumSize(room.expandedTo(geometry.size()) * s);
    }
}

int PictureArea::scale() const {
    return SkinWindow::scaleOf(*this);
}

QRect PictureArea::place() const {
    const int s = scale();
    return QRect(x() / s, y() / s, width() / s, height() / s);
}

void PictureArea::setPlace(const QRect& place) {
    const int s = scale();
    setGeometry(QRect(place.topLeft() * s, place.size() * s));
}

bool PictureArea::copyFrom(const QImage& sheet, const QRect& source, QPoint dest) {
    // Cleared before the copy, so a painter has to note its drawing after copying, not before.
    drawing_.clear();
    fitPicture();
    if (!copySprite(picture_, sheet, source, dest)) {
        showWindowBeneath();
        return false;
    }
    update();
    return true;
}

void PictureArea::paintNow(const QImage& picture) {
    if (picture.size() == place().size() && picture.format() == QImage::Format_RGB32) {
        drawing_.clear();
        picture_ = picture;
    } else {
        copyFrom(picture, picture.rect());
    }
    // At a larger scale the picture is smaller than the area, and is painted.
    if (!writeToScreen(*this, picture_))
        repaint();
}

void PictureArea::showWindowBeneath() {
    fitPicture();
    const auto* window = qobject_cast<const SkinWindow*>(parentWidget());
    if (!window || picture_.isNull())
        return;
    // Blanked first, as the surface may not reach under the whole area.
    picture_.fill(blankColour);
    copySprite(picture_, window->surface(), place(), QPoint());
    update();
}

QImage PictureArea::picture() const {
    fitPicture();
    return picture_;
}

void PictureArea::paintEvent(QPaintEvent*) {
    fitPicture();
    // Each skin pixel a block of widget pixels, never blended.
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(), picture_.size() * scale()), picture_);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void PictureArea::fitPicture() const {
    const QSize size = place().size();
    if (picture_.size() == size)
        return;
    // A negative size becomes zero, which gives a null image with nothing to copy into.
    QImage resized(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    resized.fill(blankColour);
    if (!picture_.isNull() && !resized.isNull())
        copySprite(resized, picture_, picture_.rect(), QPoint());
    picture_ = resized;
}
