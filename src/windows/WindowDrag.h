// Dragging the two skinned windows by their free areas, with edge snapping when it is on, and
// the playlist window docked at the player window's right edge: after every drag step of the
// player window and whenever it moves or changes size (its first showing, its return from
// minimised, shade mode). Dragging the playlist window leaves the player window where it is.
// One drag at a time: the grab point is shared by both windows.
#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>

#include <functional>

struct Options;
class PlayerWindow;
class PlaylistWindow;
class SkinWindow;

// Puts the playlist window against the player window's right edge, tops aligned, whether it
// is shown or not.
void DockPlaylist(const PlayerWindow& player, PlaylistWindow& playlist);

class WindowDrag : public QObject {
    Q_OBJECT
public:
    // The desktop's work area (pixels, taskbars and panels left out) of the screen under a
    // point; empty when it cannot be read.
    using WorkAreaAt = std::function<QRect(QPoint globalPosition)>;
    static QRect screenWorkArea(QPoint globalPosition);

    // `parent` owns it; the player window, so that it lives as long as that.
    WindowDrag(PlayerWindow& player, PlaylistWindow& playlist, const Options& options,
               QObject* parent, WorkAreaAt workAreaAt = screenWorkArea);

    // Another window dragged by its free area as the playlist window is (left button only,
    // no docking of its own here).
    void addWindow(SkinWindow& window) { watch(window, false); }

    // A left press: reads the work area and keeps the grab point (twips in the window).
    void BeginDrag(Qt::MouseButton button, QPointF grab, QPoint globalPosition);
    // One step, only with the left button alone held; pointer in twips of the window.
    void DragWindow(SkinWindow& window, Qt::MouseButtons buttons, QPointF pointer, bool dock);
    QRect workArea() const { return workArea_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(SkinWindow& window, bool dock);
    // The pointer's place in the window in twips, from its place on the screen: the window
    // may have moved since the event's own position was taken.
    static QPointF twipsIn(const SkinWindow& window, QPoint globalPosition);

    PlayerWindow& player_;
    PlaylistWindow& playlist_;
    const Options& options_;
    WorkAreaAt workAreaAt_;
    QRect workArea_;
    QPointF grab_;
    // A press on a free area may start a drag: any button on the player window, the left one
    // on the playlist window.
    bool held_ = false;
};
