/*
 * Draws the parts of the player window by cutting fixed rectangles out of the loaded skin sheets.
 * Most painters go through paint() to one picture area, while the title bar and the position
 * groove are copied to the window's own surface. Sheets and areas are looked up on every call, and
 * nothing here repaints by itself or remembers which look is showing: the caller picks the normal
 * or pressed painter and passes in the shade state. The mono lamp and the volume and balance
 * thumbs are also resized to suit the sheet before they are painted.
 */
#include "windows/PlayerPainter.h"

#include "windows/PlayerWindow.h"

namespace {

// The thumb rows of Volume.bmp and Balance.bmp start here; a shorter image has none.
constexpr int thumbRowTop = 422;
constexpr int thumbWidth = 14;
// The fixed piece covers rows 406 to 416, so it ends above thumbRowTop and can be cut from a sheet
// that has no thumb rows.
constexpr int fixedThumbTop = 406;
constexpr int fixedThumbHeight = 11;

} // namespace

// The numbers are the cut within the sheet, not a place on the window; the area's own geometry
// decides where the piece appears.
void PlayerPainter::paint(PictureArea* area, const QImage& sheet, int x, int y, int w, int h) {
    area->copyFrom(sheet, QRect(x, y, w, h));
}

void PlayerPainter::PaintTitlebar() {
    // The cut starts at column 27 because the columns before it hold the 9-pixel button pieces at
    // 0, 9 and 18.
    window_.copyToSurface(sheets_.Titlebar, QRect(27, 0, 275, 14), QPoint(0, 0));
}

void PlayerPainter::PaintPosbarGroove() {
    // The height comes from the sheet, as it does for the position thumb, so groove and thumb
    // follow the skin together.
    window_.copyToSurface(sheets_.Posbar, QRect(0, 0, 248, sheets_.Posbar.height()),
                          QPoint(16, 72));
}

void PlayerPainter::PaintOptionsNormal() {
    paint(window_.optionsButton(), sheets_.Titlebar, 0, 0, 9, 9);
}
void PlayerPainter::PaintOptionsPressed() {
    paint(window_.optionsButton(), sheets_.Titlebar, 0, 9, 9, 9);
}
void PlayerPainter::PaintMinimizeNormal() {
    paint(window_.minimizeButton(), sheets_.Titlebar, 9, 0, 9, 9);
}
void PlayerPainter::PaintMinimizePressed() {
    paint(window_.minimizeButton(), sheets_.Titlebar, 9, 9, 9, 9);
}
void PlayerPainter::PaintShadeNormal() {
    paint(window_.shadeButton(), sheets_.Titlebar, 0, 18, 9, 9);
}

void PlayerPainter::PaintShadePressed(bool MnShaded) {
    // Column 9 holds the pressed pieces and column 0 the unpressed ones; row 18 is for the full
    // window and row 27 for the shaded one.
    paint(window_.shadeButton(), sheets_.Titlebar, 9, MnShaded ? 27 : 18, 9, 9);
}

void PlayerPainter::PaintShadeState(bool MnShaded) {
    paint(window_.shadeButton(), sheets_.Titlebar, 0, MnShaded ? 27 : 18, 9, 9);
}

void PlayerPainter::PaintCloseNormal() {
    paint(window_.exitButton(), sheets_.Titlebar, 18, 0, 9, 9);
}
void PlayerPainter::PaintClosePressed() {
    paint(window_.exitButton(), sheets_.Titlebar, 18, 9, 9, 9);
}
void PlayerPainter::PaintEqNormal() {
    paint(window_.equalizerButton(), sheets_.Shufrep, 0, 61, 23, 12);
}
void PlayerPainter::PaintEqPressed() {
    paint(window_.equalizerButton(), sheets_.Shufrep, 0, 73, 23, 12);
}

void PlayerPainter::PaintPlaylistButtonNormal() {
    paint(window_.playlistButton(), sheets_.Shufrep, 23, 61, 23, 12);
}

void PlayerPainter::PaintPlaylistButtonPressed() {
    paint(window_.playlistButton(), sheets_.Shufrep, 23, 73, 23, 12);
}

void PlayerPainter::PaintPrevNormal() {
    paint(window_.previousButton(), sheets_.Cbuttons, 0, 0, 23, 18);
}
void PlayerPainter::PaintPrevPressed() {
    paint(window_.previousButton(), sheets_.Cbuttons, 0, 18, 23, 18);
}
void PlayerPainter::PaintPlayNormal() {
    paint(window_.playButton(), sheets_.Cbuttons, 23, 0, 23, 18);
}
void PlayerPainter::PaintPlayPressed() {
    paint(window_.playButton(), sheets_.Cbuttons, 23, 18, 23, 18);
}
void PlayerPainter::PaintPauseNormal() {
    paint(window_.pauseButton(), sheets_.Cbuttons, 46, 0, 23, 18);
}

void PlayerPainter::PaintPausePressed() {
    paint(window_.pauseButton(), sheets_.Cbuttons, 46, 18, 23, 18);
}

void PlayerPainter::PaintStopNormal() {
    paint(window_.stopButton(), sheets_.Cbuttons, 69, 0, 23, 18);
}
void PlayerPainter::PaintStopPressed() {
    paint(window_.stopButton(), sheets_.Cbuttons, 69, 18, 23, 18);
}
void PlayerPainter::PaintNextNormal() {
    paint(window_.nextButton(), sheets_.Cbuttons, 92, 0, 23, 18);
}
void PlayerPainter::PaintNextPressed() {
    paint(window_.nextButton(), sheets_.Cbuttons, 92, 18, 23, 18);
}
void PlayerPainter::PaintOpenNormal() {
    // These pieces are 16 rows high, not 18 like the other Cbuttons pieces, so the pressed one
    // starts at row 16.
    paint(window_.openButton(), sheets_.Cbuttons, 114, 0, 22, 16);
}

void PlayerPainter::PaintOpenPressed() {
    paint(window_.openButton(), sheets_.Cbuttons, 114, 16, 22, 16);
}

void PlayerPainter::PaintShuffleNormal() {
    paint(window_.shuffleButton(), sheets_.Shufrep, 29, 0, 45, 15);
}

void PlayerPainter::PaintShufflePressed() {
    paint(window_.shuffleButton(), sheets_.Shufrep, 29, 30, 45, 15);
}

void PlayerPainter::PaintRepeatNormal() {
    paint(window_.repeatButton(), sheets_.Shufrep, 0, 0, 28, 15);
}
void PlayerPainter::PaintRepeatPressed() {
    paint(window_.repeatButton(), sheets_.Shufrep, 0, 30, 28, 15);
}

void PlayerPainter::PaintVolumeBar() {
    // The background behind the bar goes down first, so it has to stay ahead of the Volume copy,
    // which would otherwise be covered.
    paint(window_.volumeBar(), sheets_.Background, 107, 57, 68, 13);
    paint(window_.volumeBar(), sheets_.Volume, 0, 0, 68, 13);
}

void PlayerPainter::PaintBalanceBar() {
    paint(window_.balanceBar(), sheets_.Background, 177, 57, 38, 13);
    // The balance frame is cut from columns 9 to 46 of its sheet, not from the left edge as the
    // volume frame is.
    paint(window_.balanceBar(), sheets_.Balance, 9, 0, 38, 13);
}

void PlayerPainter::paintLamps(int monoY, int stereoY) {
    constexpr int standardWidth = 58;
    const int w = sheets_.Monoster.width();
    PictureArea* mono = window_.monoLamp();
    // Narrower lamp sheets have a 25-pixel mono lamp; wider ones are not understood and the
    // mono lamp is left as it is.
    if (w == standardWidth) {
        // Both layouts end at or before x = 239, where the stereo lamp begins: 212 + 27 = 239
        // here, 213 + 25 = 238 for the narrow lamp.
        mono->setGeometry(212, mono->y(), 27, mono->height());
        paint(mono, sheets_.Monoster, 29, monoY, 27, 12);
    } else if (w < standardWidth) {
        mono->setGeometry(213, mono->y(), 25, mono->height());
        paint(mono, sheets_.Monoster, 29, monoY, 25, 12);
    }
    paint(window_.stereoLamp(), sheets_.Monoster, 0, stereoY, 28, 12);
}

void PlayerPainter::ShowNoChannel() {
    // Row 12 holds the unlit lamps and row 0 the lit ones. Each of the three Show methods sets
    // both lamps, so no earlier state has to be cleared first.
    paintLamps(12, 12);
}
void PlayerPainter::ShowStereo() {
    paintLamps(12, 0);
}
void PlayerPainter::ShowMono() {
    paintLamps(0, 12);
}

void PlayerPainter::PaintPosThumb() {
    paint(window_.positionThumb(), sheets_.Posbar, 248, 0, 29, sheets_.Posbar.height());
}

void PlayerPainter::PaintPosThumbDown() {
    // The pressed piece starts at 278, not 277: the normal one covers columns 248 to 276 and one
    // column between them is skipped.
    paint(window_.positionThumb(), sheets_.Posbar, 278, 0, 29, sheets_.Posbar.height());
}

// Sheets taller than 422 pixels hold the thumbs below their 28 bar rows; older, shorter ones
// serve one fixed 14 x 11 piece for both states.
void PlayerPainter::paintVolumeThumb(PictureArea* thumb, const QImage& sheet, int rowX,
                                     int fixedX) {
    if (sheet.height() > thumbRowTop) {
        // The thumb takes all rows from 422 down, so a 433-pixel sheet gives an 11-pixel thumb. A
        // sheet of exactly 422 has no rows left and takes the other branch.
        const int h = sheet.height() - thumbRowTop;
        thumb->resize(thumbWidth, h);
        paint(thumb, sheet, rowX, thumbRowTop, thumbWidth, h);
    } else {
        thumb->resize(thumbWidth, fixedThumbHeight);
        paint(thumb, sheet, fixedX, fixedThumbTop, thumbWidth, fixedThumbHeight);
    }
}

void PlayerPainter::PaintVolThumb() {
    // With thumb rows, the normal look is at column 15 and the pressed one at 0. Both volume
    // painters pass the same fixed column, 54, so on a short sheet pressing changes nothing.
    paintVolumeThumb(window_.volumeThumb(), sheets_.Volume, 15, 54);
}
void PlayerPainter::PaintVolThumbDown() {
    paintVolumeThumb(window_.volumeThumb(), sheets_.Volume, 0, 54);
}
void PlayerPainter::PaintBalThumb() {
    paintVolumeThumb(window_.balanceThumb(), sheets_.Balance, 15, 9);
}
void PlayerPainter::PaintBalThumbDown() {
    paintVolumeThumb(window_.balanceThumb(), sheets_.Balance, 0, 9);
}
