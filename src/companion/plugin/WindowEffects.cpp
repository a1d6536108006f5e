/*
 * Window effects applied through Qt's window flags, mask and opacity, plus a colour parser. The
 * single-window calls pass through required(), which throws on null, while the exit fade skips a
 * missing window. GraphExit blocks its caller until the fade is over, yet keeps handling events
 * meanwhile.
 */
#include "WindowEffects.h"

#include "PluginObjects.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QThread>
#include <QWidget>

namespace {
QWidget* required(QWidget* window) {
    if (!window)
        throw CompanionError(QStringLiteral("No window"));
    return window;
}

constexpr int FadeMilliseconds = 600;
} // namespace

void WindowEffects::Ontop(QWidget* window, bool onTop) {
    required(window);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window's flags hides it; show it again where it was.
    const bool visible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) {
        window->move(position);
        window->show();
    }
}

void WindowEffects::LoadElliptic(QWidget* window) {
    // The ellipse is cut from the present size, so a resized window needs this call again.
    required(window)->setMask(QRegion(window->rect(), QRegion::Ellipse));
}

void WindowEffects::SetLayered(QWidget* window, uint8_t opacity) {
    required(window)->setWindowOpacity(opacity / 255.0);
}

void WindowEffects::GraphExit(bool& effect, uint8_t& opacity, QWidget* player, QWidget* playlist) {
    if (!effect)
        return;
    // Events handled during the fade may destroy a window; its QPointer then turns null and it is
    // skipped.
    const QPointer<QWidget> windows[] = {player, playlist};
    // An opacity of 0 starts the fade from fully opaque. With 204 it starts at 0.8 and reaches 0.4
    // after 300 ms.
    const double from = (opacity == 0 ? 255 : opacity) / 255.0;
    QElapsedTimer clock;
    clock.start();
    // Levels follow the clock, not a step count, so slow repaints make the fade coarser rather
    // than much longer.
    for (qint64 elapsed = 0; elapsed < FadeMilliseconds; elapsed = clock.elapsed()) {
        const double level = from * (1.0 - double(elapsed) / FadeMilliseconds);
        for (const auto& window : windows) {
            if (window)
                window->setWindowOpacity(level);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(15);
    }
    // The last step in the loop is still above zero.
    for (const auto& window : windows) {
        if (window)
            window->setWindowOpacity(0.0);
    }
}

QRgb WindowEffects::GetRGB(const QString& colour) {
    const QString hex = colour.trimmed();
    bool ok = hex.size() == 7 && hex.startsWith(QLatin1Char('#'));
    const uint value = ok ? hex.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        throw CompanionError(QStringLiteral("Not a colour: ") + colour);
    // "#FF8000" reads as 0xFF8000, whose bytes from the top are red 255, green 128 and blue 0.
    return qRgb(int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
}

std::unique_ptr<clsGraph> makeGraph() {
    return std::make_unique<WindowEffects>();
}
