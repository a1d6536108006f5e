/*
 * Asks the X server to translate the window's own origin into root window coordinates and waits
 * for the answer. Each missing piece on the way, from platform to reply, gives an empty result.
 */
#include "skin/ServerPosition.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

std::optional<QPoint> serverPosition(const QWidget& window) {
    // winId() below would create a native window for a widget without one, so such a widget is
    // turned away first.
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    // The offscreen platform answers to the X11 interface too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const auto cookie = xcb_translate_coordinates(
        connection, static_cast<xcb_window_t>(window.winId()), screen->root, 0, 0);
    // The reply is allocated by xcb and is the caller's to free; it is null when the request
    // fails.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}
