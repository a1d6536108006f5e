/*
 * Handles the thumb of a slider, keeping its left edge in twips and converting to pixels only to
 * place it. Mouse events become signals: a move only emits moved(), and the thumb shifts when
 * dragTo() is called with that x. Place, travel and fraction all follow from the track and the
 * thumb's present width.
 */
#include "skin/SkinSlider.h"

#include "skin/PictureArea.h"
#include "skin/Twips.h"
#include "skin/WholeNumber.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

float twipsX(const PictureArea& thumb, const QMouseEvent& event) {
    return float(thumb.skinPoint(event.position()).x() * TwipsPerPixel);
}

bool over(const QWidget& area, const QMouseEvent& event) {
    const QPointF p = event.position();
    return p.x() >= 0 && p.x() <= area.width() && p.y() >= 0 && p.y() <= area.height();
}

} // namespace

// The thumb is the QObject parent, so the slider is deleted along with it.
SkinSlider::SkinSlider(PictureArea& thumb, Track track, long thumbLeft, const SkinSheets& sheets,
                       SliderSprites sprites, PictureArea* bar)
    : QObject(&thumb), thumb_(thumb), track_(track), sheets_(sheets), sprites_(std::move(sprites)),
      bar_(bar), thumbLeft_(thumbLeft) {
    thumb.installEventFilter(this);
}

void SkinSlider::showState() {
    showThumb();
    if (bar_) {
        for (const Sprite& frame : sprites_.bar)
            showSprite(*bar_, sheets_, frame);
    }
}

void SkinSlider::showThumb() {
    const Sprite& sprite = dragging_ ? sprites_.thumbPressed : sprites_.thumb;
    const QRect cut = cutOf(sprite, sheets_[sprite.sheet]);
    // Resized to the cut first; the width also enters travel(), so a new sheet can change the
    // slider's range.
    thumb_.resizeTo(cut.size());
    showSprite(thumb_, sheets_, sprite);
}

void SkinSlider::place(long left) {
    thumbLeft_ = left;
    thumb_.moveTo(QPoint(int(wholeNumber(double(left) / TwipsPerPixel)), thumb_.place().y()));
}

// The distance the left edge can cover: a track 3000 wide with an end gap of 100 and a thumb of
// 300 leaves 2600.
long SkinSlider::travel() const {
    return track_.width - track_.endGap - thumb_.place().width() * TwipsPerPixel;
}

// 0 at the track's left end and 1 at the far end; with the track at 100 and a travel of 2000, a
// left edge of 600 gives 0.25.
float SkinSlider::fraction() const {
    return float(thumbLeft_ - track_.left) / float(travel());
}

void SkinSlider::grab(float x) {
    grabX_ = wholeNumber(x);
    dragging_ = true;
    showThumb();
}

void SkinSlider::release() {
    dragging_ = false;
    showThumb();
}

float SkinSlider::dragTo(float x) {
    // x is relative to the thumb, so the shift is x less the grab point: left 600, grabbed at 50,
    // x 80 gives 630. The grab point stays fixed as the thumb moves along. std::clamp needs
    // travel() not to be negative.
    const long left = std::clamp(wholeNumber(double(x) + double(thumbLeft_) - double(grabX_)),
                                 track_.left, track_.left + travel());
    place(left);
    return fraction();
}

bool SkinSlider::eventFilter(QObject* watched, QEvent* event) {
    // A disabled thumb (its window held by a dialog) takes no input: Qt drops it then.
    if (watched != &thumb_ || !thumb_.isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Only the left button drags, but pressed() is sent for any button, after the grab has
        // taken effect.
        if (mouse.button() == Qt::LeftButton)
            grab(twipsX(thumb_, mouse));
        emit pressed(mouse.button());
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_)
            emit moved(twipsX(thumb_, static_cast<const QMouseEvent&>(*event)));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Sent before release(), so slots still find the drag in progress and the thumb in its
        // pressed look.
        emit released(mouse.button(), twipsX(thumb_, mouse), over(thumb_, mouse));
        if (mouse.button() == Qt::LeftButton)
            release();
        return true;
    }
    default:
        return false;
    }
}
