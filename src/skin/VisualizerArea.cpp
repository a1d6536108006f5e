/*
 * Remembers the last picture painted and paints a new one only when its content differs. The
 * skin's face passes through the same check, so a switch from a drawn picture to the face and back
 * repaints each time.
 */
#include "skin/VisualizerArea.h"

#include "skin/SkinWindow.h"
#include "skin/SpriteCopy.h"
#include "skin/VisualizerPicture.h"

#include <QMouseEvent>

VisualizerArea::VisualizerArea(const SkinSheets& sheets, QWidget* parent)
    : PictureArea(QStringLiteral("picVis"), vispicture::Place, parent), sheets_(sheets) {}

bool VisualizerArea::showPicture(const QImage& picture) {
    if (picture == shown_)
        return false;
    shown_ = picture;
    paintNow(picture);
    return true;
}

bool VisualizerArea::showFace() {
    // Where a small Main.bmp leaves the place uncovered the window shows its blank colour.
    QImage face(vispicture::Place.size(), QImage::Format_RGB32);
    face.fill(SkinWindow::blankColour);
    copySprite(face, sheets_.Background, vispicture::Place, QPoint());
    return showPicture(face);
}

void VisualizerArea::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps Qt from passing the press to the parent widget, also for buttons that emit
    // nothing here.
    event->accept();
    if (event->button() == Qt::RightButton)
        emit menuRequested(event->globalPosition().toPoint());
}

void VisualizerArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A left press let go outside the area is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
