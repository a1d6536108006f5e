#include "skin/SkinWindow.h"

#include "skin/PictureArea.h"
#include "skin/ServerPosition.h"
#include "skin/SpriteCopy.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Where the window manager had a window, for tracing placement; quiet unless asked for.
Q_LOGGING_CATEGORY(lcPlacement, "zunovo.placement", QtInfoMsg)

namespace {

QSize rescaled(QSize size, int from, int to) {
    return QSize(size.width() * to / from, size.height() * to / from);
}

// A limit of "no limit" stays one.
int rescaledLimit(int limit, int from, int to) {
    return limit >= QWIDGETSIZE_MAX ? limit : limit * to / from;
}

// Moves and sizes `widget` from one scale to another, its size limits with it (a control of
// fixed size keeps a fixed size).
void rescale(QWidget& widget, int from, int to) {
    const QSize least = widget.minimumSize();
    const QSize most = widget.maximumSize();
    const QRect place = widget.geometry();
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget.setGeometry(QRect(place.topLeft() * to / from, rescaled(place.size(), from, to)));
    widget.setMinimumSize(rescaled(least, from, to));
    widget.setMaximumSize(rescaledLimit(most.width(), from, to),
                          rescaledLimit(most.height(), from, to));
}

// The window's own children, and every picture area below them (a scroller's thumb); the
// inner parts of other children (a list view's viewport and header) lay themselves out.
void rescaleChildren(QWidget& parent, int from, int to, bool ownChildren) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (ownChildren || qobject_cast<PictureArea*>(child))
            rescale(*child, from, to);
        rescaleChildren(*child, from, to, false);
    }
}

} // namespace

SkinWindow::SkinWindow(const QString& name, const QString& title, QSize size, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), surface_(size, QImage::Format_RGB32),
      fullHeight_(size.height()) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.fill(blankColour);
}

int SkinWindow::scaleOf(const QWidget& widget) {
    const auto* window = qobject_cast<const SkinWindow*>(widget.window());
    return window ? window->scale() : 1;
}

void SkinWindow::setScale(int scale) {
    if (scale < 1 || scale == scale_)
        return;
    const int from = scale_;
    scale_ = scale;
    rescaleChildren(*this, from, scale, true);
    fitSize();
    update();
    emit scaleChanged(scale);
}

void SkinWindow::setBackground(const QImage& picture) {
    surface_.fill(blankColour);
    copySprite(surface_, picture, picture.rect(), QPoint());
    update();
}

bool SkinWindow::copyToSurface(const QImage& sheet, const QRect& source, QPoint dest) {
    if (!copySprite(surface_, sheet, source, dest))
        return false;
    update(QRect(dest * scale_, source.size() * scale_));
    return true;
}

// Each skin pixel a block of widget pixels: the painter's default transform takes the
// nearest pixel, never a blend.
void SkinWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(), surface_.size() * scale_), surface_);
    if (placePending_) {
        placePending_ = false;
        QTimer::singleShot(0, this, &SkinWindow::adoptServerPosition);
    }
}

void SkinWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placePending_ = true;
}

// A move to where the window already is tells Qt, through the window manager's answer, where
// that is; the windows that follow this one get its Move event.
void SkinWindow::adoptServerPosition() {
    const std::optional<QPoint> actual = serverPosition(*this);
    const QPoint believed = geometry().topLeft();
    if (!actual || *actual == believed)
        return;
    qCDebug(lcPlacement, "%s is at (%d, %d), not at (%d, %d): taking the server's place",
            qPrintable(objectName()), actual->x(), actual->y(), believed.x(), believed.y());
    move(pos() + (*actual - believed));
}

void SkinWindow::setShaded(bool shaded) {
    shaded_ = shaded;
    fitSize();
}

void SkinWindow::fitSize() {
    setFixedSize(surface_.width() * scale_, (shaded_ ? shadedHeight : fullHeight_) * scale_);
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
