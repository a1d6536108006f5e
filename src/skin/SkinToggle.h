// A skinned button with two states, on and off, each with a normal and a pressed look: the
// press (a SkinButton) shows the state's pressed look while held, the release its normal one.
// A click says so; the owner decides the state, and the button shows whatever state it is
// given.
#pragma once

#include "skin/PictureArea.h"
#include "skin/Sprite.h"

class SkinButton;

struct ToggleSprites {
    Sprite off;
    Sprite on;
    Sprite offPressed;
    Sprite onPressed;
};

class SkinToggle : public PictureArea {
    Q_OBJECT
public:
    SkinToggle(const QString& name, const QRect& geometry, const SkinSheets& sheets,
               ToggleSprites sprites, QWidget* parent);

    const ToggleSprites& sprites() const { return sprites_; }
    bool isOn() const { return on_; }
    // Takes the state and shows its normal look.
    void setOn(bool on);
    // Shows the state's normal look from the loaded sheets.
    void showState() { showLook(false); }

signals:
    void clicked();

private:
    void showLook(bool pressed);

    const SkinSheets& sheets_;
    const ToggleSprites sprites_;
    bool on_ = false;
};
