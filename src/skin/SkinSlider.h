// A skinned slider: a thumb area that the user drags along its track. It owns the thumb's
// place (its left edge in twips, so that the arithmetic's rounding does not drift while the
// area itself moves in whole pixels), the grab of a drag and whether a drag is on, and says
// what the user does with the thumb; what a drag means is its owner's business.
#pragma once

#include <QObject>

class PictureArea;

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
    SkinSlider(PictureArea& thumb, Track track, long thumbLeft);

    PictureArea& thumb() const { return thumb_; }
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
    void release() { dragging_ = false; }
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
    PictureArea& thumb_;
    const Track track_;
    long thumbLeft_;
    long grabX_ = 0;
    bool dragging_ = false;
};
