// The player window frmMn: 275 x 116, borderless, not in the taskbar. Its face is the skin's
// Main.bmp with the title bar and the position-bar groove painted onto it; every button, lamp,
// bar, digit and text is a picture area on top, named as the program names it. Buttons, lamps
// and sliders take their sprites from the window's tables beside their places and paint
// themselves from the loaded sheets.
#pragma once

#include "skin/PictureArea.h"
#include "skin/SkinLamp.h"
#include "skin/SkinSlider.h"
#include "skin/SkinWindow.h"
#include "skin/SpriteButton.h"
#include "skin/VisualizerArea.h"

#include <functional>

class QMimeData;

class PlayerWindow : public SkinWindow {
    Q_OBJECT
public:
    // Paints itself from `sheets`, which outlive it and hold the loaded skin.
    explicit PlayerWindow(const SkinSheets& sheets, QWidget* parent = nullptr);

    // The title bar and position-bar groove on the face, every button in its normal look,
    // the lamps and the sliders as their states are: the look of a newly loaded skin.
    void showSkin();
    // The channel lamps: mono, stereo, or neither lit.
    void showChannels(bool mono, bool stereo);

    SpriteButton* optionsButton() const { return optionsButton_; }
    SpriteButton* minimizeButton() const { return minimizeButton_; }
    SpriteButton* shadeButton() const { return shadeButton_; }
    SpriteButton* exitButton() const { return exitButton_; }
    PictureArea* firstDigit() const { return firstDigit_; }
    PictureArea* secondDigit() const { return secondDigit_; }
    PictureArea* thirdDigit() const { return thirdDigit_; }
    PictureArea* fourthDigit() const { return fourthDigit_; }
    PictureArea* titleText() const { return titleText_; }
    PictureArea* bitrateText() const { return bitrateText_; }
    PictureArea* frequencyText() const { return frequencyText_; }
    SkinLamp* monoLamp() const { return monoLamp_; }
    SkinLamp* stereoLamp() const { return stereoLamp_; }
    PictureArea* volumeBar() const { return volumeBar_; }
    PictureArea* volumeThumb() const { return volumeThumb_; }
    PictureArea* balanceBar() const { return balanceBar_; }
    PictureArea* balanceThumb() const { return balanceThumb_; }
    SpriteButton* equalizerButton() const { return equalizerButton_; }
    SpriteButton* playlistButton() const { return playlistButton_; }
    PictureArea* positionThumb() const { return positionThumb_; }
    SpriteButton* previousButton() const { return previousButton_; }
    SpriteButton* playButton() const { return playButton_; }
    SpriteButton* pauseButton() const { return pauseButton_; }
    SpriteButton* stopButton() const { return stopButton_; }
    SpriteButton* nextButton() const { return nextButton_; }
    SpriteButton* openButton() const { return openButton_; }
    SpriteButton* shuffleButton() const { return shuffleButton_; }
    SpriteButton* repeatButton() const { return repeatButton_; }
    // The visualizer's area, over the face's display.
    VisualizerArea* visualizerArea() const { return visualizerArea_; }
    // The About hot spot: transparent, the background shows through.
    QWidget* aboutSpot() const { return aboutSpot_; }

    // The three sliders, on the position, volume and balance thumbs.
    SkinSlider& positionSlider() const { return *positionSlider_; }
    SkinSlider& volumeSlider() const { return *volumeSlider_; }
    SkinSlider& balanceSlider() const { return *balanceSlider_; }
    // Whether the user holds a thumb: the title line then shows the slider's value.
    bool anySliderHeld() const;

    // Where hidden windows go: into the notification area when the desktop shows one (asked
    // at each hiding, as a panel may come or go), else minimised into the taskbar.
    void setNotificationAreaCheck(std::function<bool()> available);
    bool hasNotificationArea() const { return notificationArea_(); }
    // Minimised into the taskbar: from then on the window has a taskbar entry, since taking
    // it away again means mapping the window anew, which some window managers answer by
    // minimising it once more.
    void minimizeToTaskbar();
    // Back from the taskbar (or never there).
    void leaveTaskbar() { inTaskbar_ = false; }
    bool inTaskbar() const { return inTaskbar_; }

    // The first skin archive among dropped files; empty when there is none.
    static QString droppedArchive(const QMimeData* data);

signals:
    // The user brought the window back from the taskbar.
    void restoredFromTaskbar();
    // A skin archive was dropped on the window (other files dropped on it do nothing).
    void archiveDropped(const QString& path);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PictureArea* area(const char* name, int x, int y, int w, int h, const char* tip = nullptr);
    SpriteButton* button(const char* name);
    SkinLamp* lamp(const char* name);
    SkinSlider* slider(PictureArea& thumb, PictureArea* bar = nullptr);

    const SkinSheets& sheets_;
    SpriteButton* optionsButton_;
    SpriteButton* minimizeButton_;
    SpriteButton* shadeButton_;
    SpriteButton* exitButton_;
    PictureArea* firstDigit_;
    PictureArea* secondDigit_;
    PictureArea* thirdDigit_;
    PictureArea* fourthDigit_;
    PictureArea* titleText_;
    PictureArea* bitrateText_;
    PictureArea* frequencyText_;
    SkinLamp* monoLamp_;
    SkinLamp* stereoLamp_;
    PictureArea* volumeBar_;
    PictureArea* volumeThumb_;
    PictureArea* balanceBar_;
    PictureArea* balanceThumb_;
    SpriteButton* equalizerButton_;
    SpriteButton* playlistButton_;
    PictureArea* positionThumb_;
    SpriteButton* previousButton_;
    SpriteButton* playButton_;
    SpriteButton* pauseButton_;
    SpriteButton* stopButton_;
    SpriteButton* nextButton_;
    SpriteButton* openButton_;
    SpriteButton* shuffleButton_;
    SpriteButton* repeatButton_;
    VisualizerArea* visualizerArea_;
    QWidget* aboutSpot_;
    SkinSlider* positionSlider_;
    SkinSlider* volumeSlider_;
    SkinSlider* balanceSlider_;
    std::function<bool()> notificationArea_;
    bool inTaskbar_ = false;
};
