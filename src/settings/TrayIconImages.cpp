/*
 * Paints a tray icon on a transparent 32 by 32 pixmap: the number picks a background and a note
 * colour from two parallel lists, and its parity picks the shape behind the note.
 */
#include "settings/TrayIconImages.h"

#include "companion/FailurePolicy.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {
// Ten looks: the same eighth note on a different disc or tile each.
constexpr std::array<const char*, TrayIconCount> Backs = {
    "#1b2a49", "#2e7d32", "#8e24aa", "#c62828", "#ef6c00",
    "#00838f", "#37474f", "#f9a825", "#ad1457", "#000000"};
constexpr std::array<const char*, TrayIconCount> Fores = {
    "#f0c040", "#e8f5e9", "#f3e5f5", "#ffebee", "#fff3e0",
    "#e0f7fa", "#80deea", "#212121", "#fce4ec", "#00e676"};

QPixmap draw(int number) {
    // 1 gives a disc, 2 a rounded tile, and so on in turn.
    const bool round = number % 2 == 1;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor back = QColor::fromString(QLatin1String(Backs[number - 1]));
    const QColor fore = QColor::fromString(QLatin1String(Fores[number - 1]));
    // With the 1.5 inset, the outline of width 1 spans 1 to 31, so the pixmap's edge does not cut
    // it off.
    painter.setPen(QPen(back.darker(160), 1));
    painter.setBrush(back);
    if (round)
        painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    else
        painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    // An eighth note: head, stem and flag.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fore);
    painter.drawEllipse(QRectF(8, 19, 9, 7));
    painter.drawRect(QRectF(15, 7, 2.2, 16));
    QPainterPath flag;
    flag.moveTo(17, 7);
    flag.cubicTo(22, 9, 25, 12, 22, 18);
    flag.cubicTo(22, 14, 20, 12, 17, 12);
    flag.closeSubpath();
    painter.drawPath(flag);
    return pixmap;
}
} // namespace

QIcon trayIconPicture(int number) {
    // draw indexes the colour lists with number - 1 unchecked, so the range is tested first.
    if (number < 1 || number > TrayIconCount)
        throw StepFailed();
    return QIcon(draw(number));
}
