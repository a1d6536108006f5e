// A borderless skinned window with a persistent painted surface: a background picture plus
// whatever sprites are painted onto the window itself. Replacing the background starts the
// surface afresh from the new picture.
#pragma once

#include <QImage>
#include <QWidget>

class SkinWindow : public QWidget {
    Q_OBJECT
public:
    // The colour of the surface where no picture covers it.
    static constexpr QRgb blankColour = 0xff000000;

    // The height of a shaded window: its title strip.
    static constexpr int shadedHeight = 14;

    SkinWindow(const QString& name, const QString& title, QSize size, QWidget* parent);

    // Shade mode: the window shortened to its title strip, or back to its full height. Only
    // the height changes here; a window with a strip of its own shows it.
    bool isShaded() const { return shaded_; }
    virtual void setShaded(bool shaded);

    // Resets the surface to `picture` at (0, 0); what was painted on it before is gone.
    void setBackground(const QImage& picture);
    // Copies a sprite onto the surface; false when the sheet is empty.
    bool copyToSurface(const QImage& sheet, const QRect& source, QPoint dest);
    const QImage& surface() const { return surface_; }

signals:
    // The mouse on the window's free area (where no control lies): a press there, the moves
    // and the release that follow it (possibly outside the window), and with mouse tracking
    // on, every move over it. `position` in window pixels.
    void mousePressed(Qt::MouseButton button, QPoint position, QPoint globalPosition);
    void mouseMoved(Qt::MouseButtons buttons, QPoint position, QPoint globalPosition);
    void mouseReleased(Qt::MouseButton button, QPoint position, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage surface_;
    int fullHeight_;
    bool shaded_ = false;
};
