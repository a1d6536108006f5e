// Puts a small child widget's pixels on the screen without a paint event: straight into its
// window's backing store at the widget's place, then that place flushed to the window system.
// A picture that changes many times a second (the visualizer's) so skips the widget repaint
// machinery (the update request through the window's event filters, the dirty regions, a
// painter begun on the widget), which cost it more than the picture itself. It writes only
// where a paint would show exactly these pixels; elsewhere it writes nothing and says so, and
// the caller paints as usual.
#pragma once

class QImage;
class QWidget;

// False when nothing was written: the widget hidden or not a child of its window, the window
// not exposed or drawn at a device pixel ratio, a picture not of the widget's size or not in
// RGB32, another child of the window over the widget, or a backing store that does not hold
// its place in plain 32-bit pixels.
bool writeToScreen(QWidget& widget, const QImage& picture);
