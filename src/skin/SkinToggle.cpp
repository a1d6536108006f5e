/*
 * Picks one of four sprites from the on state and the press; the inner SkinButton reports presses
 * and clicks, and a click leaves the state alone.
 */
#include "skin/SkinToggle.h"

#include "skin/SkinButton.h"

SkinToggle::SkinToggle(const QString& name, const QRect& geometry, const SkinSheets& sheets,
                       ToggleSprites sprites, QWidget* parent)
    : PictureArea(name, geometry, parent), sheets_(sheets), sprites_(std::move(sprites)) {
    auto* press = new SkinButton(*this, this);
    connect(press, &SkinButton::lookChanged, this, &SkinToggle::showLook);
    connect(press, &SkinButton::clicked, this, &SkinToggle::clicked);
}

// Redraws even when the state is unchanged, and with the normal look.
void SkinToggle::setOn(bool on) {
    on_ = on;
    showLook(false);
}

void SkinToggle::showLook(bool pressed) {
    const Sprite& sprite = pressed ? (on_ ? sprites_.onPressed : sprites_.offPressed)
                                   : (on_ ? sprites_.on : sprites_.off);
    showSprite(*this, sheets_, sprite);
}
