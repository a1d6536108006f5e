// Where the X server has a top-level window: the screen position of its top-left corner.
//
// Qt's idea of it can be wrong. A tool window is raised just before it is mapped, and when Qt
// reads the position that raise reports, it asks the server again; if the window manager has
// by then put the window in a frame it has not yet moved to its place, the answer is the
// frame's first place, and nothing tells Qt later.
#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// Nothing without a native window or off X11.
std::optional<QPoint> serverPosition(const QWidget& window);
