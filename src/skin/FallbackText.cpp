#include "skin/FallbackText.h"

#include "skin/FontColours.h"
#include "skin/SkinText.h"

#include <QFontMetrics>
#include <QPainter>

namespace skintext {

namespace {

// The system font at the largest pixel size whose capitals fit the cell's rows, drawn without
// smoothing so that the letters take the ink's colour and nothing between, like the skin's.
QFont fallbackFont() {
    QFont font;
    font.setStyleStrategy(QFont::NoAntialias);
    static const int pixelSize = [font]() mutable {
        int size = 2 * glyphHeight;
        for (; size > 1; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).capHeight() <= glyphHeight)
                break;
        }
        return size;
    }();
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

int fallbackWidth(const QString& text) {
    return QFontMetrics(fallbackFont()).horizontalAdvance(text.toUpper());
}

QImage drawFallbackText(const QString& text, const FontColours& colours, int width) {
    QImage line(width, glyphHeight, QImage::Format_RGB32);
    line.fill(colours.paper);
    QPainter painter(&line);
    painter.setFont(fallbackFont());
    painter.setPen(QColor::fromRgb(colours.ink));
    // Capitals stand on the cell's bottom row.
    painter.drawText(0, glyphHeight, text.toUpper());
    return line;
}

} // namespace skintext
