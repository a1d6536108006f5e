/*
 * Copies rectangles of the Pledit sheet to the playlist window: the frame pieces onto its surface,
 * the sprites into its button areas. Each sprite method ends in one call of paint with fixed sheet
 * coordinates, so no state is kept and the buttons can be painted in any order. Sheets and window
 * are held by reference and must outlive the painter.
 */
#include "windows/PlaylistPainter.h"

#include "windows/PlaylistWindow.h"

namespace {

struct FramePiece {
    QPoint dest;
    QSize size;
    QPoint source;
};

// The frame in painting order; later pieces cover earlier ones where they overlap.
QList<FramePiece> framePieces() {
    QList<FramePiece> pieces;
    // Fifteen tiles reach down to y 434; the bottom bars cover the part from 426.
    for (int i = 0; i <= 14; ++i)
        pieces.append({QPoint(0, 29 * i), QSize(12, 29), QPoint(0, 42)});
    pieces.append({QPoint(0, 0), QSize(25, 20), QPoint(0, 0)});
    for (int i = 1; i <= 10; ++i)
        pieces.append({QPoint(25 * i, 0), QSize(25, 20), QPoint(127, 0)});
    pieces.append({QPoint(87, 0), QSize(100, 20), QPoint(26, 21)});
    pieces.append({QPoint(250, 0), QSize(25, 20), QPoint(153, 0)});
    pieces.append({QPoint(0, 426), QSize(125, 38), QPoint(0, 72)});
    pieces.append({QPoint(125, 426), QSize(150, 38), QPoint(126, 72)});
    return pieces;
}

} // namespace

void PlaylistPainter::PaintPlaylistFrame() {
    static const QList<FramePiece> pieces = framePieces();
    // Without a readable playlist sheet no frame of the skin before may stay.
    if (sheets_.Pledit.isNull())
        window_.setBackground(QImage());
    for (const FramePiece& piece : pieces) {
        // Pieces copied before a failure stay on the surface.
        if (!window_.copyToSurface(sheets_.Pledit, QRect(piece.source, piece.size), piece.dest))
            return;
    }
}

void PlaylistPainter::paint(PictureArea* area, int x, int y, int w, int h) {
    area->copyFrom(sheets_.Pledit, QRect(x, y, w, h));
}

// The sprite is part of the bottom bar: the bar is cut at y 72 and laid at 426, so sheet y 80 is
// window y 434.
void PlaylistPainter::PaintAddNormal() {
    paint(window_.addButton(), 14, 80, 22, 18);
}
void PlaylistPainter::PaintAddPressed() {
    paint(window_.addButton(), 0, 149, 22, 18);
}
void PlaylistPainter::PaintRemNormal() {
    paint(window_.removeButton(), 43, 80, 22, 18);
}
void PlaylistPainter::PaintRemPressed() {
    paint(window_.removeButton(), 54, 149, 22, 18);
}
void PlaylistPainter::PaintSelNormal() {
    paint(window_.selectButton(), 72, 80, 22, 18);
}
void PlaylistPainter::PaintSelPressed() {
    paint(window_.selectButton(), 104, 149, 22, 18);
}
void PlaylistPainter::PaintMisNormal() {
    paint(window_.optionsButton(), 101, 80, 22, 18);
}
void PlaylistPainter::PaintMisPressed() {
    paint(window_.optionsButton(), 154, 149, 22, 18);
}
// Sheet x 232 is window x 231, as the right bottom bar is cut at 126 and laid at 125.
void PlaylistPainter::PaintListNormal() {
    paint(window_.listButton(), 232, 80, 22, 18);
}
void PlaylistPainter::PaintListPressed() {
    paint(window_.listButton(), 204, 149, 22, 18);
}
void PlaylistPainter::PaintPlCloseNormal() {
    paint(window_.closeButton(), 167, 3, 9, 9);
}
void PlaylistPainter::PaintPlClosePressed() {
    paint(window_.closeButton(), 52, 42, 9, 9);
}
void PlaylistPainter::PaintPlShadeNormal() {
    paint(window_.shadeButton(), 158, 3, 9, 9);
}

void PlaylistPainter::PaintPlShadePressed(bool PlShaded) {
    paint(window_.shadeButton(), PlShaded ? 150 : 62, 42, 9, 9);
}

// PaintPlShadeNormal alone takes no account of shading.
void PlaylistPainter::PaintPlShadeState(bool PlShaded) {
    if (PlShaded)
        paint(window_.shadeButton(), 129, 45, 9, 9);
    else
        PaintPlShadeNormal();
}
