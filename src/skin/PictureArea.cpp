#include "skin/PictureArea.h"

#include "skin/SkinWindow.h"
#include "skin/SpriteCopy.h"

#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(const QString& name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent) {
        const QSize room(parent->width() - geometry.x(), parent->height() - geometry.y());
        setMaximumSize(room.expandedTo(geometry.size()));
    }
}

bool PictureArea::copyFrom(const QImage& sheet, const QRect& source, QPoint dest) {
    drawing_.clear();
    fitPicture();
    if (!copySprite(picture_, sheet, source, dest)) {
        showWindowBeneath();
        return false;
    }
    update();
    return true;
}

void PictureArea::showWindowBeneath() {
    fitPicture();
    const auto* window = qobject_cast<const SkinWindow*>(parentWidget());
    if (!window || picture_.isNull())
        return;
    picture_.fill(blankColour);
    copySprite(picture_, window->surface(), geometry(), QPoint());
    update();
}

QImage PictureArea::picture() const {
    fitPicture();
    return picture_;
}

void PictureArea::paintEvent(QPaintEvent*) {
    fitPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void PictureArea::fitPicture() const {
    if (picture_.size() == size())
        return;
    QImage resized(size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    resized.fill(blankColour);
    if (!picture_.isNull() && !resized.isNull())
        copySprite(resized, picture_, picture_.rect(), QPoint());
    picture_ = resized;
}
