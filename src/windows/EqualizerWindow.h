// The equalizer window frmEq: 275 x 116, borderless, not in the taskbar, docked under the
// player window. Its face is the skin's eqmain.bmp with the title bar (active while the window
// has focus) and the graph painted onto it; the ON, AUTO and PRESETS buttons, the close and
// shade buttons and the eleven sliders (preamp first, then the ten bands) are picture areas on
// top that paint themselves from the loaded sheets. Shaded, it is the 275 x 14 strip of
// eq_ex.bmp (active or not, as the title bar) with its own unshade and close buttons and small
// volume and balance sliders; the full window's controls hide meanwhile. It shows the values
// it is given and says what the user does; what the values mean is its owner's business.
#pragma once

#include "skin/GainSlider.h"
#include "skin/SkinToggle.h"
#include "skin/SkinWindow.h"
#include "skin/SpriteButton.h"
#include "skin/StripSlider.h"

#include <QList>

#include <array>

class EqualizerWindow : public SkinWindow {
    Q_OBJECT
public:
    static constexpr int BandCount = 10;
    // What the window shows: ON and AUTO, the preamp and the band gains in decibels.
    struct Values {
        bool on = false;
        bool autoLoad = false;
        double preamp = 0.0;
        std::array<double, BandCount> bands{};
    };
    // Where the graph lies on the window.
    static constexpr QRect GraphPlace{86, 17, 113, 19};

    explicit EqualizerWindow(const SkinSheets& sheets, QWidget* parent = nullptr);

    // The face, title bar, graph and every control: the look of a newly loaded skin.
    void showSkin();
    // Shows `values`: the buttons' states, the thumbs and bars, and the graph.
    void showValues(const Values& values);
    const Values& values() const { return values_; }

    SkinToggle* onButton() const { return onButton_; }
    SkinToggle* autoButton() const { return autoButton_; }
    SpriteButton* presetsButton() const { return presetsButton_; }
    // Its normal look is the title bar's (active or not); pressed, its own sprite.
    SkinToggle* closeButton() const { return closeButton_; }
    // The title bar's piece, active or not, also while pressed: the sheet has no other look.
    SkinToggle* shadeButton() const { return shadeButton_; }
    // The shaded strip's controls.
    SpriteButton* unshadeButton() const { return unshadeButton_; }
    SpriteButton* stripCloseButton() const { return stripCloseButton_; }
    StripSlider* stripVolume() const { return stripVolume_; }
    StripSlider* stripBalance() const { return stripBalance_; }
    GainSlider* preampSlider() const { return sliders_.front(); }
    GainSlider* bandSlider(int band) const { return sliders_.at(band + 1); }
    // The preamp's slider first, then the bands'.
    const QList<GainSlider*>& sliders() const { return sliders_; }
    // Any thumb held, of the full window or of the strip.
    bool anySliderHeld() const;

    // The strip and its controls, or the full window's face and controls.
    void setShaded(bool shaded) override;

signals:
    // The user moved a thumb: the preamp's (band -1) or a band's, to `decibels`.
    void gainMoved(int band, double decibels);
    // A thumb was grabbed or let go.
    void sliderGrabbed(int band);
    void sliderReleased(int band);
    // A band's slider was double-clicked.
    void bandReset(int band);
    // The PRESETS button was clicked: its menu is wanted at `globalPosition`.
    void presetsRequested(QPoint globalPosition);

protected:
    void changeEvent(QEvent* event) override;

private:
    GainSlider* slider(const QString& name, int x);
    // The title bar, or the strip while shaded, for the window's activity.
    void showTitleBar();
    // The widgets that show in one mode only.
    QList<QWidget*> fullControls() const;
    QList<QWidget*> stripControls() const;
    void showGraph();

    const SkinSheets& sheets_;
    SkinToggle* onButton_;
    SkinToggle* autoButton_;
    SpriteButton* presetsButton_;
    SkinToggle* closeButton_;
    SkinToggle* shadeButton_;
    QList<GainSlider*> sliders_;
    SpriteButton* unshadeButton_;
    SpriteButton* stripCloseButton_;
    StripSlider* stripVolume_;
    StripSlider* stripBalance_;
    Values values_;
};
