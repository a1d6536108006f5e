/*
 * Copies a picture row by row into the part of the window's backing store under the widget, then
 * flushes only that rectangle. The widget, window and picture are checked before painting begins;
 * the store's pixel format can be checked only after that. A false result means no pixel was
 * copied and the caller has to paint.
 */
#include "skin/ScreenWrite.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Nothing drawn later than `widget` (a child of its window) lies over it.
bool uncovered(const QWidget& widget) {
    const QWidget* window = widget.parentWidget();
    if (!window || !window->rect().contains(widget.geometry()))
        return false;
    // Children are stacked in list order, so only those after the widget can lie over it.
    const QObjectList& children = window->children();
    auto later = std::find(children.begin(), children.end(), &widget);
    if (later == children.end())
        return false;
    for (++later; later != children.end(); ++later) {
        const auto* sibling = qobject_cast<const QWidget*>(*later);
        if (sibling && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(widget.geometry()))
            return false;
    }
    return true;
}

// RGB32 pixels carry a full alpha byte, so the same 32-bit word means the same colour in all three
// formats.
bool plain32Bit(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

} // namespace

bool writeToScreen(QWidget& widget, const QImage& picture) {
    QWidget* window = widget.window();
    if (window == &widget || widget.parentWidget() != window || !widget.isVisible())
        return false;
    QBackingStore* store = window->backingStore();
    const QWindow* handle = window->windowHandle();
    if (!store || !handle || !handle->isExposed() || window->devicePixelRatio() != 1.0 ||
        picture.size() != widget.size() || picture.format() != QImage::Format_RGB32 ||
        !uncovered(widget))
        return false;
    const QRect place = widget.geometry();
    if (!QRect(QPoint(), store->size()).contains(place))
        return false;
    store->beginPaint(place);
    // The paint device is to be used only between beginPaint and endPaint; one that is not a
    // QImage gives null here.
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    const bool writable = image && plain32Bit(*image) && image->rect().contains(place);
    if (writable) {
        for (int y = 0; y < place.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), place.width(),
                        reinterpret_cast<QRgb*>(image->scanLine(place.y() + y)) + place.x());
    }
    // Pairs with beginPaint even when nothing was copied, and has to come before the flush.
    store->endPaint();
    if (writable)
        store->flush(place);
    return writable;
}
