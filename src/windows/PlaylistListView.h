// The list view `l`: the playlist shown as two columns, title and length. It says what the
// user's clicks, keys and drops ask for; PlaylistEvents carries it out.
#pragma once

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

#include <memory>

class QAbstractItemModel;
class QItemSelectionModel;
class QKeyEvent;
class QMimeData;

class PlaylistListView : public QTreeView {
    Q_OBJECT
public:
    // Shows the playlist's entries with the playlist's own selection, so that a selection
    // made in the playlist is the one the user sees.
    PlaylistListView(QAbstractItemModel& entries, QItemSelectionModel& selection, QWidget* parent);

    // The model's data under this role is true for the entry that is playing.
    static constexpr int PlayingRole = Qt::UserRole + 1;

    int columnCount() const;
    // The text colour of the playing entry; until one is set, the list's text colour.
    void setPlayingColour(const QColor& colour) { playingColour_ = colour; }
    QColor playingColour() const;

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
    // An entry dragged within the list, or moved a place with Alt+Up or Alt+Down: the entry
    // at `from` is to stand at `to`.
    void moveRequested(int from, int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    int positionAt(QPoint point) const;
    int selectedPosition() const;
    // The gap a drop at `point` (viewport coordinates) puts an entry into: 0 before the first
    // entry, count after the last.
    int gapAt(QPoint point) const;
    void showDropLine(int gap);
    void startEntryDrag();
    // While a dragged entry is held within the auto-scroll margin of the top or bottom edge,
    // the list scrolls that way, faster the longer it is held.
    void scrollTowards(QPoint point);
    void scrollWhileDragging();
    void stopDragScrolling();

    QColor playingColour_;
    // The entry the left button went down on, while it is held: it may be dragged.
    int pressedPosition_ = 0;
    QPoint pressPoint_;
    // Where the drop line is drawn while an entry is dragged over the list; -1: none.
    int dropGap_ = -1;
    // Where the dragged entry was last held (viewport coordinates), and the scrolling it asks.
    QPoint dragPoint_;
    QTimer dragScroll_;
    int dragScrollRows_ = 0;
};

// -1 for a left arrow, +1 for a right arrow released by the user (not by auto-repeat), else 0.
int arrowDirection(const QKeyEvent& event);

// What an entry dragged out of the list carries: its position, good only in this process.
std::unique_ptr<QMimeData> draggedEntry(int position);
// The position an entry drag carries; 0 for other data or a drag from another process.
int draggedPosition(const QMimeData* data);

// The offered effect of a drag over the list: copy while the left button is held and the
// dragged data is a list of files, otherwise none.
Qt::DropAction playlistDropAction(Qt::MouseButtons buttons, const QMimeData* data);
