// The painters of the playlist window: the frame on the window's surface and the normal and
// pressed sprites of its seven buttons, all cut from the skin's Pledit sheet.
#pragma once

#include "skin/SkinSheets.h"

class PictureArea;
class PlaylistWindow;

class PlaylistPainter {
public:
    PlaylistPainter(const SkinSheets& sheets, PlaylistWindow& window)
        : sheets_(sheets), window_(window) {}

    // Left edge, title bar and bottom bars; the right edge is the scroller's. Stops at the
    // first piece that cannot be copied.
    void PaintPlaylistFrame();

    void PaintAddNormal();
    void PaintAddPressed();
    void PaintRemNormal();
    void PaintRemPressed();
    void PaintSelNormal();
    void PaintSelPressed();
    void PaintMisNormal();
    void PaintMisPressed();
    void PaintListNormal();
    void PaintListPressed();
    void PaintPlCloseNormal();
    void PaintPlClosePressed();
    void PaintPlShadeNormal();
    // The shaded window's pressed shade button has a look of its own.
    void PaintPlShadePressed(bool PlShaded);
    // What shade mode leaves on the button: the expand piece while shaded (taken at x 1930
    // twips, 128 2/3 pixels, rounded to 129), else the normal one.
    void PaintPlShadeState(bool PlShaded);

private:
    void paint(PictureArea* area, int x, int y, int w, int h);

    const SkinSheets& sheets_;
    PlaylistWindow& window_;
};
