// The list view `l`: the playlist shown as two columns, title and length. It reports the
// user's clicks, keys and drops as signals; PlaylistEvents gives them their meaning.
#pragma once

#include <QStringList>
#include <QTreeView>

class QAbstractItemModel;
class QItemSelectionModel;

class PlaylistListView : public QTreeView {
    Q_OBJECT
public:
    // Shows the playlist's entries with the playlist's own selection, so that a selection
    // made in the playlist is the one the user sees.
    PlaylistListView(QAbstractItemModel& entries, QItemSelectionModel& selection, QWidget* parent);

    int columnCount() const;

signals:
    void itemClicked(int position);
    // Before the key takes effect on the selection.
    void keyDown(int key);
    void keyUp(int key);
    // A key that gives a character: 13 for Enter, 27 for Esc.
    void keyCharacter(int code);
    void mouseDown(Qt::MouseButton button);
    // x and y relative to the list.
    void mouseUp(Qt::MouseButton button, int x, int y);
    void doubleClicked();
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

// The offered effect of a drag over the list: copy while the left button is held and the
// dragged data is a list of files, otherwise none.
Qt::DropAction playlistDropAction(Qt::MouseButtons buttons, const QMimeData* data);
