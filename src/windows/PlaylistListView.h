// The list view `l`: the playlist shown as two columns, title and length. It says what the
// user's clicks, keys and drops ask for; PlaylistEvents carries it out.
#pragma once

#include <QStringList>
#include <QTreeView>

class QAbstractItemModel;
class QItemSelectionModel;
class QKeyEvent;

class PlaylistListView : public QTreeView {
    Q_OBJECT
public:
    // Shows the playlist's entries with the playlist's own selection, so that a selection
    // made in the playlist is the one the user sees.
    PlaylistListView(QAbstractItemModel& entries, QItemSelectionModel& selection, QWidget* parent);

    int columnCount() const;

signals:
    // The left button pressed on the entry at `position`.
    void itemClicked(int position);
    // Any key pressed, before it moves the selection.
    void keyPressed();
    // Enter, or a double click: play the selected entry.
    void playRequested();
    // Esc: stop.
    void stopRequested();
    // Delete: remove the selected entry.
    void removeRequested();
    // The left or right arrow released: skip back (-1) or forward (+1).
    void skipRequested(int direction);
    // The left button released over the list.
    void entryReleased();
    // x and y relative to the list; the pop-up menus open from it.
    void mouseUp(Qt::MouseButton button, int x, int y);
    // Full paths, in the order the drop gave them.
    void filesDropped(const QStringList& paths);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int positionAt(QPoint point) const;
};

// -1 for a left arrow, +1 for a right arrow released by the user (not by auto-repeat), else 0.
int arrowDirection(const QKeyEvent& event);

// The offered effect of a drag over the list: copy while the left button is held and the
// dragged data is a list of files, otherwise none.
Qt::DropAction playlistDropAction(Qt::MouseButtons buttons, const QMimeData* data);
