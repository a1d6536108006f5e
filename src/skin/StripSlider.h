// A small slider of a shaded window's strip: one picture area over its track, showing the
// window's face beneath with a thumb on top. The thumb's sprite tells the part of the track it
// is on: the left sprite in the first third of its travel, the right one in the last third,
// the centre one between. A left press on the thumb drags it; one elsewhere on the track puts
// the thumb's middle there and drags on from there. The slider owns the thumb's place and says
// what the user does with it as a fraction, 0 at the left end and 1 at the right; what that
// means is its owner's business.
#pragma once

#include "skin/PictureArea.h"
#include "skin/Sprite.h"

struct StripThumbSprites {
    Sprite left;
    Sprite centre;
    Sprite right;
};

class StripSlider : public PictureArea {
    Q_OBJECT
public:
    StripSlider(const QString& name, const QRect& track, const SkinSheets& sheets,
                StripThumbSprites sprites, QWidget* parent);

    // The thumb's left edge, pixels from the track's left end, and how far it can go.
    int thumbLeft() const { return left_; }
    int travel() const;
    double fraction() const;
    // Puts the thumb at `left` pixels, or the nearest pixel to `fraction`, kept on the track,
    // and shows it.
    void setThumbLeft(int left);
    void setFraction(double fraction);
    bool dragging() const { return dragging_; }
    // The sprite the thumb shows where it is now.
    const Sprite& thumbSprite() const;
    // The window's face beneath and the thumb, from the loaded sheets.
    void showState();

signals:
    // A left press began a drag.
    void grabbed();
    // The user moved the thumb; its new place.
    void moved(double fraction);
    // The drag ended.
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int thumbWidth() const;
    void dragTo(int pointerX);

    const SkinSheets& sheets_;
    const StripThumbSprites sprites_;
    int left_ = 0;
    int grabX_ = 0;
    bool dragging_ = false;
};
