// Where the player looks for things: the areas of the player and playlist windows and the cells
// of the sheets, in skin pixels. The sheets put every sprite exactly here.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace skingen::layout {

// Player window, 275 x 116.
inline constexpr QRect playerWindow{0, 0, 275, 116};
inline constexpr QRect titleStrip{0, 0, 275, 14};
inline constexpr QPoint optionsButton{6, 3};
inline constexpr QPoint minimizeButton{244, 3};
inline constexpr QPoint shadeButton{254, 3};
inline constexpr QPoint closeButton{264, 3};
inline constexpr QPoint digitA{48, 26}, digitB{60, 26}, digitC{78, 26}, digitD{90, 26};
inline constexpr QRect scrollText{111, 27, 154, 6};
inline constexpr QRect bitrateText{111, 43, 15, 6};
inline constexpr QRect frequencyText{156, 43, 15, 6};
inline constexpr QPoint monoLamp{212, 41}, stereoLamp{239, 41};
inline constexpr QRect volumeBar{107, 57, 68, 13};
inline constexpr QPoint volumeThumb{152, 58};
inline constexpr QRect balanceBar{177, 57, 38, 13};
inline constexpr QPoint balanceThumb{189, 58};
inline constexpr QRect equalizerButton{219, 58, 23, 12};
inline constexpr QRect playlistButton{242, 58, 23, 12};
inline constexpr QPoint positionBar{16, 72};
inline constexpr QRect previousButton{16, 88, 23, 18};
inline constexpr QRect playButton{39, 88, 23, 18};
inline constexpr QRect pauseButton{62, 88, 23, 18};
inline constexpr QRect stopButton{85, 88, 23, 18};
inline constexpr QRect nextButton{108, 88, 22, 18};
inline constexpr QRect openButton{136, 89, 22, 16};
inline constexpr QRect shuffleButton{165, 89, 45, 15};
inline constexpr QRect repeatButton{210, 89, 28, 15};
inline constexpr QRect aboutBadge{243, 89, 20, 15};

// Sheet cells.
inline constexpr int cbuttonWidth = 23, cbuttonHeight = 18;
inline constexpr QRect openCell{114, 0, 22, 16};
inline constexpr QRect repeatCell{0, 0, 28, 15};
inline constexpr QRect shuffleCell{29, 0, 45, 15};
inline constexpr int shufrepRowHeight = 15; // off, off pressed, on, on pressed
inline constexpr int equalizerRow = 61, equalizerPressedRow = 73;
inline constexpr int titleStripX = 27;
inline constexpr int titleActiveY = 0, titleInactiveY = 15, titleShadeY = 29, titleShadeIdleY = 42;
inline constexpr int posbarGrooveWidth = 248, posbarThumbX = 248, posbarThumbPressedX = 278;
inline constexpr int posbarThumbWidth = 29;
inline constexpr int sliderRows = 28, sliderRowStep = 15, sliderRowHeight = 13;
inline constexpr int sliderThumbY = 422, sliderThumbPressedX = 0, sliderThumbX = 15;
inline constexpr int sliderThumbWidth = 14, sliderThumbHeight = 11;
inline constexpr int balanceCellX = 9;
inline constexpr int digitWidth = 9, digitHeight = 13;
inline constexpr int fontCellWidth = 5, fontCellHeight = 6;

// Playlist window, 275 x 464, and its Pledit.bmp cells.
inline constexpr QRect pleditTopLeft{0, 0, 25, 20};
inline constexpr QRect pleditTitle{26, 21, 100, 20};
inline constexpr QRect pleditTopFiller{127, 0, 25, 20};
inline constexpr QRect pleditTopRight{153, 0, 25, 20};
inline constexpr QRect pleditLeftTile{0, 42, 12, 29};
inline constexpr QRect pleditRightTile{31, 42, 20, 29};
inline constexpr QRect pleditBottomLeft{0, 72, 125, 38};
inline constexpr QRect pleditBottomRight{126, 72, 150, 38};
inline constexpr QPoint pleditCloseNormal{167, 3}, pleditShadeNormal{158, 3};
inline constexpr QPoint pleditClosePressed{52, 42}, pleditShadePressed{62, 42};
inline constexpr QPoint pleditShadedPressed{150, 42};
inline constexpr QPoint pleditShadedNormal{128, 45}; // taken at 128 2/3: column 128 or 129
inline constexpr QRect pleditThumb{52, 53, 8, 18};
inline constexpr QRect pleditThumbPressed{61, 53, 8, 18};
inline constexpr int pleditButtonY = 8; // inside the bottom pieces
inline constexpr int pleditAddX = 14, pleditRemX = 43, pleditSelX = 72, pleditMiscX = 101;
inline constexpr int pleditListX = 106; // inside the bottom-right piece
inline constexpr int pleditPressedY = 149;
inline constexpr int pleditAddPressedX = 0, pleditRemPressedX = 54, pleditSelPressedX = 104,
                     pleditMiscPressedX = 154, pleditListPressedX = 204;
inline constexpr QPoint pleditCount{7, 10};         // inside the bottom-right piece
inline constexpr QPoint pleditMiniTransport{3, 23}; // six 9 x 9 hot spots, 10 pixels apart

// Equalizer window, 275 x 116, and the cells of eqmain.bmp (275 x 315).
inline constexpr QRect eqWindow{0, 0, 275, 116};
inline constexpr QRect eqOnButton{14, 18, 26, 12};
inline constexpr QRect eqAutoButton{40, 18, 32, 12};
inline constexpr QRect eqGraph{86, 17, 113, 19};
inline constexpr QRect eqPresetsButton{217, 18, 44, 12};
inline constexpr QRect eqPreampSlider{21, 38, 14, 63};
inline constexpr int eqBandX = 78, eqBandStep = 18; // band sliders, 14 x 63 at y 38
inline constexpr QPoint eqShadeButton{254, 3}, eqCloseButton{264, 3};
inline constexpr int eqTitleActiveY = 134, eqTitleInactiveY = 149;
inline constexpr QPoint eqClosePressed{0, 116};
inline constexpr int eqButtonY = 119; // ON 26 wide at 10, 69, 128, 187; AUTO 32 wide at 36, 95,
                                      // 154, 213: off, on, off pressed, on pressed
inline constexpr int eqOnX[] = {10, 69, 128, 187}, eqAutoX[] = {36, 95, 154, 213};
inline constexpr QPoint eqThumb{0, 164}, eqThumbPressed{0, 176};
inline constexpr QSize eqThumbSize{11, 11};
inline constexpr int eqBarFrames = 28; // frame i at 13 + (i mod 14) * 15, 164 + (i div 14) * 65
inline constexpr QSize eqBarSize{14, 63};
inline constexpr QRect eqPresets{224, 164, 44, 12}, eqPresetsPressed{224, 176, 44, 12};
inline constexpr QRect eqGraphBackground{0, 294, 113, 19};
inline constexpr QRect eqGraphColours{115, 294, 1, 19};
inline constexpr QRect eqPreampLine{0, 314, 113, 1};

// eq_ex.bmp (275 x 82): the shaded equalizer.
inline constexpr int eqShadeActiveY = 0, eqShadeInactiveY = 15;
inline constexpr QPoint eqUnshade{1, 38}, eqUnshadePressed{1, 47};
inline constexpr QPoint eqExClose{11, 38}, eqExClosePressed{11, 47};
inline constexpr int eqExThumbY = 30; // 3 x 7 parts: volume at 1, 4, 7; balance at 11, 14, 17
inline constexpr QRect eqShadeVolumeTrack{61, 4, 98, 7}, eqShadeBalanceTrack{164, 4, 44, 7};

} // namespace skingen::layout
