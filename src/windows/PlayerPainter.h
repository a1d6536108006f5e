// The painters of the player window: each copies one sprite of the loaded skin into one area of
// frmMn (or onto the window's surface). They keep no state; a painter whose sheet is empty
// leaves its area as it was.
#pragma once

#include "skin/SkinSheets.h"

class PictureArea;
class PlayerWindow;

class PlayerPainter {
public:
    PlayerPainter(const SkinSheets& sheets, PlayerWindow& window)
        : sheets_(sheets), window_(window) {}

    // Onto the window surface.
    void PaintTitlebar();
    void PaintPosbarGroove();

    // Buttons, normal and pressed.
    void PaintOptionsNormal();
    void PaintOptionsPressed();
    void PaintMinimizeNormal();
    void PaintMinimizePressed();
    void PaintShadeNormal();
    // The shaded window's pressed shade button has a look of its own.
    void PaintShadePressed(bool MnShaded);
    // What shade mode leaves on the button: the expand piece while shaded, else the normal one.
    void PaintShadeState(bool MnShaded);
    void PaintCloseNormal();
    void PaintClosePressed();
    void PaintEqNormal();
    void PaintEqPressed();
    void PaintPlaylistButtonNormal();
    void PaintPlaylistButtonPressed();
    void PaintPrevNormal();
    void PaintPrevPressed();
    void PaintPlayNormal();
    void PaintPlayPressed();
    void PaintPauseNormal();
    void PaintPausePressed();
    void PaintStopNormal();
    void PaintStopPressed();
    void PaintNextNormal();
    void PaintNextPressed();
    void PaintOpenNormal();
    void PaintOpenPressed();
    void PaintShuffleNormal();
    void PaintShufflePressed();
    void PaintRepeatNormal();
    void PaintRepeatPressed();

    // The static bars: always the first frame of the bar image.
    void PaintVolumeBar();
    void PaintBalanceBar();

    // Mono and stereo lamps.
    void ShowNoChannel();
    void ShowStereo();
    void ShowMono();

    // The thumbs of the position, volume and balance sliders.
    void PaintPosThumb();
    void PaintPosThumbDown();
    void PaintVolThumb();
    void PaintVolThumbDown();
    void PaintBalThumb();
    void PaintBalThumbDown();

private:
    void paint(PictureArea* area, const QImage& sheet, int x, int y, int w, int h);
    // Paints the mono lamp from row y, sized by the width of the Monoster sheet, then the
    // stereo lamp from row stereoY.
    void paintLamps(int monoY, int stereoY);
    void paintVolumeThumb(PictureArea* thumb, const QImage& sheet, int rowX, int fixedX);

    const SkinSheets& sheets_;
    PlayerWindow& window_;
};
