// A skinned lamp that paints itself: a picture area showing its lit or its dark sprite. A lamp
// may take its size from the width of its sheet: at the standard width it has its place from
// the table, on a narrower sheet a narrower place and cut, and a wider sheet is not understood
// (the lamp is left as it is).
#pragma once

#include "skin/PictureArea.h"
#include "skin/Sprite.h"

#include <optional>

struct LampSprites {
    Sprite lit;
    Sprite dark;
    struct WidthRule {
        int standardSheetWidth;
        // Place and cut width on a narrower sheet; the cut keeps its left edge.
        QRect narrowPlace;
    };
    std::optional<WidthRule> widthRule = std::nullopt;
};

class SkinLamp : public PictureArea {
    Q_OBJECT
public:
    SkinLamp(const QString& name, const QRect& geometry, const SkinSheets& sheets,
             LampSprites sprites, QWidget* parent);

    const LampSprites& sprites() const { return sprites_; }

    // Lights the lamp or puts it out, and shows it so.
    void setLit(bool lit);
    bool isLit() const { return lit_; }
    // Shows the lamp's sprite for its state from the loaded sheets.
    void showState();

private:
    const SkinSheets& sheets_;
    const LampSprites sprites_;
    const QRect place_;
    bool lit_ = false;
};
