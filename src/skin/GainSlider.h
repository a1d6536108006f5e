// An equalizer slider: one picture area over the bar, showing the bar's frame for the value
// with the thumb on top at its offset (normal, or pressed while dragged). A left press on the
// thumb drags it; one on the bar above or below puts the thumb's middle there and drags on
// from there. The slider owns the thumb's offset and says what the user does with it; what a
// value means is its owner's business.
#pragma once

#include "skin/PictureArea.h"
#include "skin/Sprite.h"

struct GainSliderSprites {
    Sprite thumb;
    Sprite thumbPressed;
    // Frame 0 of the bar (lowest value); the others follow in rows of `framesPerRow`.
    QRect firstFrame;
    QPoint frameStep;
    int framesPerRow;
};

class GainSlider : public PictureArea {
    Q_OBJECT
public:
    GainSlider(const QString& name, const QRect& geometry, const SkinSheets& sheets,
               GainSliderSprites sprites, QWidget* parent);

    int offset() const { return offset_; }
    // Puts the thumb at `offset` (kept on the bar) and shows it.
    void setOffset(int offset);
    bool dragging() const { return dragging_; }
    // The bar and the thumb from the loaded sheets.
    void showState();
    // Where frame `frame` lies on the sheet.
    QRect frameRect(int frame) const;

signals:
    // A left press began a drag.
    void grabbed();
    // The user moved the thumb to `offset`.
    void moved(int offset);
    // The drag ended.
    void released();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void dragTo(int pointerY);

    const SkinSheets& sheets_;
    const GainSliderSprites sprites_;
    int offset_;
    int grabY_ = 0;
    bool dragging_ = false;
};
