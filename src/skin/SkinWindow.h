// A borderless skinned window with a persistent painted surface: a background picture plus
// whatever sprites are painted onto the window itself. Replacing the background starts the
// surface afresh from the new picture.
//
// Geometry is kept in skin pixels everywhere but here and in the picture areas: the window may
// be drawn at a whole-number scale (double size), every skin pixel a block of scale x scale
// widget pixels, with nothing smoothed. The window holds the scale; its children ask it.
#pragma once

#include <QImage>
#include <QWidget>

class SkinWindow : public QWidget {
    Q_OBJECT
public:
    // The colour of the surface where no picture covers it.
    static constexpr QRgb blankColour = 0xff000000;

    // The height of a shaded window: its title strip, in skin pixels.
    static constexpr int shadedHeight = 14;

    // `size` in skin pixels.
    SkinWindow(const QString& name, const QString& title, QSize size, QWidget* parent);

    // Shade mode: the window shortened to its title strip, or back to its full height. Only
    // the height changes here; a window with a strip of its own shows it.
    bool isShaded() const { return shaded_; }
    virtual void setShaded(bool shaded);

    // Widget pixels per skin pixel: 1, or 2 in double size.
    int scale() const { return scale_; }
    // Draws the window at `scale`: its size, and the place and size of every child and of
    // every picture area below them, change by the same factor; what they show stays.
    void setScale(int scale);
    // The scale of the skinned window `widget` lies on; 1 for a widget on none.
    static int scaleOf(const QWidget& widget);

    // Resets the surface to `picture` at (0, 0); what was painted on it before is gone.
    void setBackground(const QImage& picture);
    // Copies a sprite onto the surface; false when the sheet is empty.
    bool copyToSurface(const QImage& sheet, const QRect& source, QPoint dest);
    // Skin pixels: the window's whole picture at its full height, whatever the scale.
    const QImage& surface() const { return surface_; }

signals:
    // The mouse on the window's free area (where no control lies): a press there, the moves
    // and the release that follow it (possibly outside the window), and with mouse tracking
    // on, every move over it. `position` in window pixels (skin pixels times the scale), as
    // the window's width and height are.
    void mousePressed(Qt::MouseButton button, QPoint position, QPoint globalPosition);
    void mouseMoved(Qt::MouseButtons buttons, QPoint position, QPoint globalPosition);
    void mouseReleased(Qt::MouseButton button, QPoint position, QPoint globalPosition);
    // The scale changed and every child has its new place: a child that lays out more than a
    // picture (a list in a system font) fits itself to the new scale.
    void scaleChanged(int scale);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitSize();
    // Takes the place the X server has the window at, where Qt's differs.
    void adoptServerPosition();

    QImage surface_;
    int fullHeight_;
    bool shaded_ = false;
    int scale_ = 1;
    // Shown and not yet painted: the first paint follows the window manager's placing.
    bool placePending_ = false;
};
