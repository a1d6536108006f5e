#include "skin/SkinWindow.h"

#include "skin/SpriteCopy.h"

#include <QMouseEvent>
#include <QPainter>

SkinWindow::SkinWindow(const QString& name, const QString& title, QSize size, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), surface_(size, QImage::Format_RGB32),
      fullHeight_(size.height()) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.fill(blankColour);
}

void SkinWindow::setBackground(const QImage& picture) {
    surface_.fill(blankColour);
    copySprite(surface_, picture, picture.rect(), QPoint());
    update();
}

bool SkinWindow::copyToSurface(const QImage& sheet, const QRect& source, QPoint dest) {
    if (!copySprite(surface_, sheet, source, dest))
        return false;
    update(QRect(dest, source.size()));
    return true;
}

void SkinWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void SkinWindow::setShaded(bool shaded) {
    shaded_ = shaded;
    setFixedHeight(shaded ? shadedHeight : fullHeight_);
}

void SkinWindow::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint(),
                      event->globalPosition().toPoint());
}

void SkinWindow::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->position().toPoint(),
                    event->globalPosition().toPoint());
}

void SkinWindow::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint(),
                       event->globalPosition().toPoint());
}
