// A picture area: a small child of a skinned window that keeps its own picture. Sprites are
// copied into the picture and stay there until they are painted over; resizing keeps what was
// painted at the top left. An area never grows past the room its window has below and right of
// its place, whatever size a skin's sheets ask for.
//
// Its place, size and picture are in skin pixels; on a window drawn at a larger scale the area
// is that much larger on screen and maps what the mouse does back to skin pixels.
#pragma once

#include <QImage>
#include <QWidget>

class PictureArea : public QWidget {
    Q_OBJECT
public:
    // The colour an area shows where nothing has been painted yet.
    static constexpr QRgb blankColour = 0xff000000;

    // `geometry` in skin pixels, in the parent.
    PictureArea(const QString& name, const QRect& geometry, QWidget* parent);

    // Widget pixels per skin pixel: its window's scale.
    int scale() const;
    // The area's place in its parent and its size, skin pixels.
    QRect place() const;
    void setPlace(const QRect& place);
    void moveTo(QPoint topLeft) { setPlace(QRect(topLeft, place().size())); }
    void resizeTo(QSize size) { setPlace(QRect(place().topLeft(), size)); }
    // A point of a mouse event on the area, in skin pixels of the area.
    QPointF skinPoint(QPointF widgetPoint) const { return widgetPoint / scale(); }

    // Copies `source` of `sheet` to `dest` of the picture; false when the sheet is empty. A
    // sheet is empty when the skin had none that could be read: the area then shows what lies
    // beneath it on its skinned window, so that no sprite of an earlier skin stays.
    bool copyFrom(const QImage& sheet, const QRect& source, QPoint dest = QPoint());
    // Takes `picture` whole when it has the area's size (sharing its pixels), else copies it
    // as copyFrom does, and shows it at once: a picture shown many times a second then takes
    // no extra turn of the event loop, nor the message that wakes the loop for it, and where
    // it can (see ScreenWrite.h) no paint event either.
    void paintNow(const QImage& picture);
    // The picture as the area shows it, at the area's current size.
    QImage picture() const;

    // A painter that draws the whole area from a few values (a text in the bitmap font, a
    // digit) notes them here, so that drawing the same again is skipped: the main timer then
    // paints only what changed. Any other copy into the area forgets the note.
    bool holdsDrawing(const QString& note) const { return !note.isEmpty() && note == drawing_; }
    void noteDrawing(QString note) { drawing_ = std::move(note); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // An area is a control: a click on it is not one on the window's free area behind it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Shows what lies beneath the area on its skinned window's surface.
    void showWindowBeneath();

private:
    // Brings the picture to the area's size; a resize may not have been delivered yet.
    void fitPicture() const;

    mutable QImage picture_;
    QString drawing_;
};
