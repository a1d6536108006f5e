/*
 * Shows one of two sprites according to the lit state, first fitting place and cut to the sheet's
 * width if a rule is given.
 */
#include "skin/SkinLamp.h"

SkinLamp::SkinLamp(const QString& name, const QRect& geometry, const SkinSheets& sheets,
                   LampSprites sprites, QWidget* parent)
    : PictureArea(name, geometry, parent), sheets_(sheets), sprites_(std::move(sprites)),
      place_(geometry) {}

void SkinLamp::setLit(bool lit) {
    lit_ = lit;
    showState();
}

void SkinLamp::showState() {
    Sprite sprite = lit_ ? sprites_.lit : sprites_.dark;
    if (const auto& rule = sprites_.widthRule) {
        const int width = sheets_[sprite.sheet].width();
        if (width > rule->standardSheetWidth)
            return;
        // Starts from the original place, not the present one, so a lamp narrowed by one skin
        // widens again with the next.
        const QRect place = width == rule->standardSheetWidth ? place_ : rule->narrowPlace;
        setPlace(QRect(place.x(), this->place().y(), place.width(), this->place().height()));
        sprite.rect.setWidth(place.width());
    }
    showSprite(*this, sheets_, sprite);
}
