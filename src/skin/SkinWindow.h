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

    SkinWindow(const QString& name, const QString& title, QSize size, QWidget* parent);

    // Resets the surface to `picture` at (0, 0); what was painted on it before is gone.
    void setBackground(const QImage& picture);
    // Copies a sprite onto the surface; false when the sheet is empty.
    bool copyToSurface(const QImage& sheet, const QRect& source, QPoint dest);
    const QImage& surface() const { return surface_; }

signals:
    // A mouse button released after a press on the window's free area (where no control
    // lies): `position` in window pixels, possibly outside the window.
    void mouseReleased(Qt::MouseButton button, QPoint position, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage surface_;
};
