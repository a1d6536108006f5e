/*
 * Turns mouse signals of the watched windows into window moves. A press on the free area sets
 * held_ and, with the left button, the work area and the grab point; later moves then shift the
 * window until the release clears held_. Positions are worked in twips and turned back to whole
 * pixels for the move. An event filter on the player window keeps the playlist docked when
 * something else moves or resizes it.
 */
#include "windows/WindowDrag.h"

#include "companion/Options.h"
#include "skin/Twips.h"
#include "skin/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SnapMove.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

void DockPlaylist(const PlayerWindow& player, PlaylistWindow& playlist) {
    playlist.move(player.x() + player.width(), player.y());
}

QRect WindowDrag::screenWorkArea(QPoint globalPosition) {
    // Null when the point lies on no screen. With no primary screen either, the empty QRect makes
    // BeginDrag keep its last work area.
    const QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

WindowDrag::WindowDrag(PlayerWindow& player, PlaylistWindow& playlist, const Options& options,
                       QObject* parent, WorkAreaAt workAreaAt)
    : QObject(parent), player_(player), playlist_(playlist), options_(options),
      workAreaAt_(std::move(workAreaAt)) {
    watch(player, true);
    watch(playlist, false);
    player.installEventFilter(this);
}

void WindowDrag::watch(SkinWindow& window, bool dock) {
    const bool isPlayer = dock;
    connect(&window, &SkinWindow::mousePressed, this,
            [this, &window, isPlayer](Qt::MouseButton button, QPoint, QPoint global) {
                if (isPlayer || button == Qt::LeftButton)
                    held_ = true;
                BeginDrag(button, twipsIn(window, global), global);
            });
    connect(&window, &SkinWindow::mouseMoved, this,
            [this, &window, dock](Qt::MouseButtons buttons, QPoint, QPoint global) {
                if (held_)
                    DragWindow(window, buttons, twipsIn(window, global), dock);
            });
    connect(&window, &SkinWindow::mouseReleased, this,
            [this, isPlayer](Qt::MouseButton button, QPoint, QPoint) {
                if (isPlayer || button == Qt::LeftButton)
                    held_ = false;
            });
}

void WindowDrag::BeginDrag(Qt::MouseButton button, QPointF grab, QPoint globalPosition) {
    if (button != Qt::LeftButton)
        return;
    // A work area that cannot be read leaves the last one in use.
    if (const QRect area = workAreaAt_(globalPosition); area.isValid())
        workArea_ = area;
    grab_ = grab;
}

void WindowDrag::DragWindow(SkinWindow& window, Qt::MouseButtons buttons, QPointF pointer,
                            bool dock) {
    if (buttons != Qt::LeftButton)
        return;
    const double t = TwipsPerPixel;
    const QPointF start(window.x() * t, window.y() * t);
    // The pointer is measured from the window's present place, so this is one step and not the
    // whole drag: in pixels, a window at 100 grabbed at 10 with the pointer now at 15 goes to 105,
    // which puts the pointer at 10 again.
    QPointF to = start + (pointer - grab_);
    if (options_.snapToEdges) {
        // Not QRect::right(), which is one less: left 0 and width 1920 give 1920 here, the first
        // pixel past the area.
        const long right = workArea_.left() + workArea_.width();
        const long bottom = workArea_.top() + workArea_.height();
        to.setX(SnapMove({start.x(), window.width() * t, workArea_.left(), right, t}, grab_.x(),
                         pointer.x()));
        to.setY(SnapMove({start.y(), window.height() * t, workArea_.top(), bottom, t}, grab_.y(),
                         pointer.y()));
    }
    window.move(int(wholeNumber(to.x() / t)), int(wholeNumber(to.y() / t)));
    if (dock)
        DockPlaylist(player_, playlist_);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &player_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
        DockPlaylist(player_, playlist_);
    // False lets the player window handle the event as well.
    return false;
}

QPointF WindowDrag::twipsIn(const SkinWindow& window, QPoint globalPosition) {
    return QPointF(globalPosition - window.pos()) * double(TwipsPerPixel);
}
