// The player window's visualizer area: a picture area that shows what the visualizer draws,
// or the window's own face (Main.bmp's pixels at its place) while it draws nothing. A picture
// like the one shown is not painted again. It owns its mouse: a left click and a right press
// are told upwards, and never reach the window's free area behind it.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinSheets.h"

#include <QImage>
#include <QPoint>

class VisualizerArea : public PictureArea {
    Q_OBJECT
public:
    // Paints from `sheets`, which outlive it.
    VisualizerArea(const SkinSheets& sheets, QWidget* parent);

    // Shows a picture of the area's size; false when it was shown already.
    bool showPicture(const QImage& picture);
    // Shows the loaded skin's face at the area's place.
    bool showFace();
    const SkinSheets& sheets() const { return sheets_; }

signals:
    void clicked();
    // A right press, at `globalPosition`.
    void menuRequested(QPoint globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const SkinSheets& sheets_;
    QImage shown_;
};
