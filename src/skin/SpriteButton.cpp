/*
 * Shows a button's sprites as its inner SkinButton reports presses, and passes the click on. The
 * shade state is set from outside and chooses between the two sprite pairs.
 */
#include "skin/SpriteButton.h"

#include "skin/SkinButton.h"

SpriteButton::SpriteButton(const QString& name, const QRect& geometry, const SkinSheets& sheets,
                           ButtonSprites sprites, QWidget* parent)
    : PictureArea(name, geometry, parent), sheets_(sheets), sprites_(std::move(sprites)),
      press_(new SkinButton(*this, this)) {
    connect(press_, &SkinButton::lookChanged, this, &SpriteButton::showLook);
    connect(press_, &SkinButton::clicked, this, &SpriteButton::clicked);
}

void SpriteButton::setShaded(bool shaded) {
    shaded_ = shaded;
    // Without a shaded pair the normal sprite serves both states, though the state is still
    // recorded.
    show(shaded && sprites_.shaded ? sprites_.shaded->normal : sprites_.normal);
}

void SpriteButton::showLook(bool pressed) {
    if (!pressed)
        show(sprites_.normal);
    else
        show(shaded_ && sprites_.shaded ? sprites_.shaded->pressed : sprites_.pressed);
}

void SpriteButton::show(const Sprite& sprite) {
    showSprite(*this, sheets_, sprite);
}
