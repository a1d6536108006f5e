// The scroller (`ctlScroller`): the playlist's own vertical scroll bar, drawn from the skin's
// Pledit.bmp. It knows nothing of the list: it is told the number of entries (Max) and the selected
// position (Value), and when the user drags its thumb it works out a position and raises Scroll.
// Geometry is kept in twips, 15 to the pixel, so that its rounding is the program's own.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

class PictureArea;

class SkinScroller : public QWidget {
    Q_OBJECT
public:
    static constexpr int widthPx = 20;
    static constexpr int heightPx = 406;
    static constexpr int thumbTravelPx = 388; // the thumb's lowest top: 406 - 18

    explicit SkinScroller(QWidget* parent = nullptr);

    // The sheet the control cuts its sprites from; the skin engine owns it and keeps it alive.
    void setSheet(const QImage* pledit) { sheet_ = pledit; }

    // Moves the thumb to a requested top (twips) and sets the value from the place.
    void MSlide(int32_t top);
    // Paints the track and, unless a drag is on, the normal thumb.
    void Update();
    void USlider();
    void DSlider();
    int32_t Value() const { return ScrollValue; }
    void setValue(int32_t v);
    void setMax(int32_t v);

    PictureArea* s() const { return s_; }
    // The thumb's top in twips, as last placed.
    double thumbTop() const { return thumbTop_; }
    bool dragging() const { return Dragging; }
    // The control's own painted picture (the track), without the thumb.
    const QImage& picture() const { return picture_; }

signals:
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeThumb(double topTwips);
    void thumbPressed(double yTwips);
    void thumbMoved(double yTwips);
    void thumbReleased();

    int32_t ScrollMax = 0;
    int32_t ScrollValue = 0;
    bool Dragging = false;
    float GrabY = 0;

    double thumbTop_ = 0;
    const QImage* sheet_ = nullptr;
    QImage picture_;
    PictureArea* s_;
};
