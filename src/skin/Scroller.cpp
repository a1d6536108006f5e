#include "skin/Scroller.h"

#include "skin/PictureArea.h"
#include "skin/SkinWindow.h"
#include "skin/SpriteCopy.h"
#include "skin/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

const QRect trackTileSprite(31, 42, 20, 29);
const QRect thumbNormalSprite(52, 53, 8, 18);
const QRect thumbPressedSprite(61, 53, 8, 18);

// Halves go to the even neighbour, as the program's integer conversions round.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace

SkinScroller::SkinScroller(QWidget* parent)
    : QWidget(parent), picture_(widthPx, heightPx, QImage::Format_RGB32),
      s_(new PictureArea(QStringLiteral("s"), QRect(5, 0, 8, 18), this)) {
    setObjectName(QStringLiteral("Scroller"));
    setFixedSize(widthPx, heightPx);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.fill(Qt::black);
    s_->installEventFilter(this);
}

void SkinScroller::MSlide(int32_t top) {
    double p = top <= 0 ? 1 : roundHalfEven(top / double(TwipsPerPixel));
    if (p >= thumbTravelPx)
        p = thumbTravelPx;
    const double v = roundHalfEven(double(ScrollMax) * p / thumbTravelPx);
    ScrollValue = v == 0 ? 1 : int32_t(v);
    placeThumb(p * double(TwipsPerPixel));
}

void SkinScroller::Update() {
    if (!sheet_)
        return;
    // A skin without a readable playlist sheet leaves no track of the one before.
    picture_.fill(Qt::black);
    for (int i = 0; i <= 14 && !sheet_->isNull(); ++i)
        copySprite(picture_, *sheet_, trackTileSprite, QPoint(0, 29 * i));
    update();
    if (!Dragging)
        USlider();
}

void SkinScroller::USlider() {
    if (sheet_)
        s_->copyFrom(*sheet_, thumbNormalSprite);
}

void SkinScroller::DSlider() {
    if (sheet_)
        s_->copyFrom(*sheet_, thumbPressedSprite);
}

void SkinScroller::setValue(int32_t v) {
    ScrollValue = v;
    // With no entries there is no place for a value: the thumb stays where it is.
    if (ScrollMax == 0)
        return;
    placeThumb(double(v) * double(TwipsPerPixel) / ScrollMax * thumbTravelPx);
    USlider();
}

void SkinScroller::setMax(int32_t v) {
    ScrollMax = v < 0 ? 0 : v;
    if (ScrollMax == 0)
        placeThumb(0);
    Update();
}

void SkinScroller::placeThumb(double topTwips) {
    thumbTop_ = topTwips;
    s_->moveTo(QPoint(5, int(std::lround(topTwips / double(TwipsPerPixel)))));
}

void SkinScroller::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(), picture_.size() * SkinWindow::scaleOf(*this)), picture_);
}

// The thumb keeps the pointer while the left button is held (the toolkit's implicit grab), so
// a drag goes on outside the thumb and outside the control.
bool SkinScroller::eventFilter(QObject* watched, QEvent* event) {
    // A disabled scroller (its window held by a dialog) takes no input: Qt drops it then.
    if (watched != s_ || !isEnabled())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            thumbPressed(s_->skinPoint(mouse->position()).y() * double(TwipsPerPixel));
        return true;
    }
    case QEvent::MouseMove:
        thumbMoved(s_->skinPoint(static_cast<QMouseEvent*>(event)->position()).y() *
                   double(TwipsPerPixel));
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            thumbReleased();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void SkinScroller::thumbPressed(double yTwips) {
    Dragging = true;
    GrabY = float(yTwips);
    DSlider();
}

void SkinScroller::thumbMoved(double yTwips) {
    if (!Dragging)
        return;
    // The event comes first: a handler reading Value gets the previous move's value.
    if (ScrollMax != 0)
        emit Scroll();
    DSlider();
    MSlide(int32_t(roundHalfEven(thumbTop_ + yTwips - GrabY)));
}

void SkinScroller::thumbReleased() {
    if (!Dragging)
        return;
    Dragging = false;
    USlider();
}
