#include "windows/CaptionFrame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {
// The caption's distance from the frame's left edge, and the gap left on each side of it.
constexpr int captionIndent = 8;
constexpr int captionGap = 2;
constexpr int border = 2;
} // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    fitContents();
}

QRect CaptionFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    return {captionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * captionGap,
            metrics.height()};
}

void CaptionFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitContents();
    QFrame::changeEvent(event);
}

// The content lies under the caption and inside the line.
void CaptionFrame::fitContents() {
    setContentsMargins(border, captionRect().bottom() + 1, border, border);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    painter.save();
    // An etched line, stopping on either side of the caption. Styles draw their group frames
    // under a caption band of their own, which the controls' places do not leave room for.
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, rect().adjusted(0, caption.center().y(), 0, 0), palette(), true);
    painter.restore();
    style()->drawItemText(&painter, caption.adjusted(captionGap, 0, -captionGap, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption_, QPalette::WindowText);
}
