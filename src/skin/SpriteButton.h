// A skinned button that paints itself: a picture area with its normal and pressed sprites,
// whose press (a SkinButton) shows the pressed sprite while held and the normal one on
// release. A shade button has a second pair for its shaded window: the pressed sprite follows
// the shade state, and a change of that state shows the state's own piece; the release still
// shows the normal sprite, and the click that follows it changes the state.
#pragma once

#include "skin/PictureArea.h"
#include "skin/Sprite.h"

#include <optional>

class SkinButton;

struct ButtonSprites {
    Sprite normal;
    Sprite pressed;
    // What a shaded window's button shows: the expand piece, and its pressed look.
    struct Shaded {
        Sprite normal;
        Sprite pressed;
    };
    std::optional<Shaded> shaded = std::nullopt;
};

class SpriteButton : public PictureArea {
    Q_OBJECT
public:
    SpriteButton(const QString& name, const QRect& geometry, const SkinSheets& sheets,
                 ButtonSprites sprites, QWidget* parent);

    const ButtonSprites& sprites() const { return sprites_; }
    const SkinButton& press() const { return *press_; }

    // The normal sprite, as a release or a newly loaded skin shows it.
    void showNormal() { show(sprites_.normal); }
    // The shade state; shows its piece (the expand piece while shaded, else the normal one).
    void setShaded(bool shaded);
    bool isShaded() const { return shaded_; }

signals:
    void clicked();

private:
    void showLook(bool pressed);
    void show(const Sprite& sprite);

    const SkinSheets& sheets_;
    const ButtonSprites sprites_;
    SkinButton* press_;
    bool shaded_ = false;
};
