// A skinned slider: a thumb area that the user drags along its track. It owns the thumb's
// place (its left edge in twips, so that the arithmetic's rounding does not drift while the
// area itself moves in whole pixels), the grab of a drag and whether a drag is on, and says
// what the user does with the thumb; what a drag means is its owner's business. It paints
// itself: the thumb shows its pressed sprite while a drag is on and its normal one otherwise,
// sized to the sprite; a slider with a bar area shows the bar's frames there.
#pragma once

#include "skin/Sprite.h"

#include <QList>
#include <QObject>

class PictureArea;

struct SliderSprites {
    Sprite thumb;
    Sprite thumbPressed;
    // Painted into the bar area one over the other; empty for a slider without a bar area.
    QList<Sprite> bar = {};
};

class SkinSlider : public QObject {
    Q_OBJECT
public:
    // Twips: the track's left end and width, and the part of its right end the thumb does not
    // go into.
    struct Track {
        long left;
        long width;
        long endGap;
    };

    // thumbLeft: where the thumb starts, twips; the area is taken to be there already.
    SkinSlider(PictureArea& thumb, Track track, long thumbLeft, const SkinSheets& sheets,
               SliderSprites sprites, PictureArea* bar = nullptr);

    PictureArea& thumb() const { return thumb_; }
    const SliderSprites& sprites() const { return sprites_; }
    // Shows the thumb for its state and the bar from the loaded sheets.
    void showState();
    const Track& track() const { return track_; }
    long thumbLeft() const { return thumbLeft_; }
    // Puts the thumb's left edge at `left` twips; the area moves to the nearest pixel.
    void place(long left);
    // How far the thumb's left edge travels along the track, twips.
    long travel() const;
    // The thumb's place, 0 at the left end to 1 at the right.
    float fraction() const;

    // A drag begins with the pointer at `x` twips inside the thumb.
    void grab(float x);
    bool dragging() const { return dragging_; }
    // The drag ends.
    void release();
    // Moves the thumb by the pointer at `x` twips inside it, kept on the track; returns its
    // new place as fraction() gives it.
    float dragTo(float x);

signals:
    // A button pressed on the thumb; a left press has begun a drag.
    void pressed(Qt::MouseButton button);
    // The pointer moved to `x` twips inside the thumb while a drag is on.
    void moved(float x);
    // A button let go at `x` twips inside the thumb; `inside` when over the thumb. A left
    // release ends the drag once this has been handled.
    void released(Qt::MouseButton button, float x, bool inside);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showThumb();

    PictureArea& thumb_;
    const Track track_;
    const SkinSheets& sheets_;
    const SliderSprites sprites_;
    PictureArea* const bar_;
    long thumbLeft_;
    long grabX_ = 0;
    bool dragging_ = false;
};
