/*
 * Shows the playlist in a tree view that draws its rows and drop line itself and turns keys,
 * clicks and drops into signals; it reorders and removes nothing here, but emits requests such as
 * moveRequested. Positions in those signals count from 1, with 0 for none, while a gap counts the
 * entries above it, with -1 for no drop line. A press remembers an entry, a long enough move
 * starts a drag carrying its position, drag moves update the line and the edge scrolling, and the
 * drop turns the gap into a target position. The free functions encode, check and classify what a
 * drag carries.
 */
#include "windows/PlaylistListView.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace {

// Tells a dragged entry from dragged files, which come as URLs; the drag and drop handlers look
// for this format first.
const QString entryFormat = QStringLiteral("application/x-zunovo-playlist-entry");

// How often a held drag scrolls the list a step further.
constexpr int dragScrollMilliseconds = 50;

// The list shows the selection in the skin's colour alone: some styles lay a tinted frame over
// the focused entry, which would change it.
class WithoutFocusFrame : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

PlaylistListView::PlaylistListView(QAbstractItemModel& entries, QItemSelectionModel& selection,
                                   QWidget* parent)
    : QTreeView(parent) {
    setModel(&entries);
    // setModel gives the view a selection model of its own, and setSelectionModel does not delete
    // the one it replaces. The model has to be set first, because a view accepts only a selection
    // model that works on its current model.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(&selection);
    if (own != &selection)
        own->deleteLater();
    setObjectName(QStringLiteral("l"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true); // keeps a list of 100,000 entries quick to lay out
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setHeaderHidden(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true); // the drops arrive at the viewport
    // The view starts no drags by itself; startEntryDrag does that. The stock drop indicator is
    // off because paintEvent draws the line.
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    auto* style = new WithoutFocusFrame;
    // setStyle does not take ownership, so the view becomes the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
    dragScroll_.setInterval(dragScrollMilliseconds);
    connect(&dragScroll_, &QTimer::timeout, this, &PlaylistListView::scrollWhileDragging);
}

int PlaylistListView::columnCount() const {
    return model()->columnCount();
}

int PlaylistListView::positionAt(QPoint point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() + 1 : 0;
}

int PlaylistListView::selectedPosition() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.constFirst().row() + 1;
}

QColor PlaylistListView::playingColour() const {
    return playingColour_.isValid() ? playingColour_ : palette().color(QPalette::Text);
}

// Each row's text in the list's text colour, the playing entry's in its own, selected or not;
// the selection shows only as the background.
void PlaylistListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    const QColor text =
        index.data(PlayingRole).toBool() ? playingColour() : palette().color(QPalette::Text);
    row.palette.setColor(QPalette::Text, text);
    // A style draws a selected row's text in HighlightedText, so both roles need the same colour.
    row.palette.setColor(QPalette::HighlightedText, text);
    QTreeView::drawRow(painter, row, index);
}

void PlaylistListView::keyPressEvent(QKeyEvent* event) {
    emit keyPressed();
    const bool up = event->key() == Qt::Key_Up, down = event->key() == Qt::Key_Down;
    if (event->modifiers() == Qt::AltModifier && (up || down)) {
        const int from = selectedPosition();
        const int to = from + (down ? 1 : -1);
        // With 5 entries, Alt+Down on entry 5 gives 6 and asks for nothing. Without a selection,
        // Alt+Down gives 0 + 1 = 1, which is in range, so from needs its own test. The key is
        // accepted either way and never reaches the view, which would move the selection.
        if (from > 0 && to >= 1 && to <= model()->rowCount())
            emit moveRequested(from, to);
        event->accept();
        return;
    }
    // Delete acts before the view sees the key; Enter and Esc after it.
    if (event->key() == Qt::Key_Delete)
        emit removeRequested();
    QTreeView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit playRequested();
        break;
    case Qt::Key_Escape:
        emit stopRequested();
        break;
    default:
        break;
    }
    // The view may have ignored the key; accepting it here keeps it from going on to the parent
    // widget.
    event->accept();
}

void PlaylistListView::keyReleaseEvent(QKeyEvent* event) {
    if (const int direction = arrowDirection(*event))
        emit skipRequested(direction);
    event->accept();
}

void PlaylistListView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    // Cleared on each press, so that a right click or a press on empty space leaves no entry to
    // drag.
    pressedPosition_ = 0;
    if (event->button() == Qt::LeftButton) {
        if (const int position = positionAt(event->position().toPoint())) {
            pressedPosition_ = position;
            pressPoint_ = event->position().toPoint();
            emit itemClicked(position);
        }
    }
}

// A held entry does not drag the selection along: past the drag distance it is dragged itself.
void PlaylistListView::mouseMoveEvent(QMouseEvent* event) {
    if (pressedPosition_ == 0 || !event->buttons().testFlag(Qt::LeftButton)) {
        pressedPosition_ = 0;
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // The distance is the sum of both axes: with a drag distance of 10, a move of 6 across and 4
    // down is enough.
    const QPoint moved = event->position().toPoint() - pressPoint_;
    if (moved.manhattanLength() >= QApplication::startDragDistance())
        startEntryDrag();
    event->accept();
}

void PlaylistListView::startEntryDrag() {
    const int from = pressedPosition_;
    // Cleared before exec, which runs until the drag ends, so that later moves cannot start a
    // second drag of the same press.
    pressedPosition_ = 0;
    auto* drag = new QDrag(this); // Qt deletes it when the drag is over
    drag->setMimeData(draggedEntry(from).release());
    drag->exec(Qt::MoveAction);
    // Also clears up after a drag that was cancelled or ended outside the list.
    stopDragScrolling();
    showDropLine(-1);
}

void PlaylistListView::mouseReleaseEvent(QMouseEvent* event) {
    pressedPosition_ = 0;
    QTreeView::mouseReleaseEvent(event);
    // The list's own coordinates, not the viewport's.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    const bool inside = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
    if (event->button() == Qt::LeftButton && inside)
        emit entryReleased();
    emit mouseUp(event->button(), at.x(), at.y());
}

void PlaylistListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit playRequested();
}

int arrowDirection(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return 0;
    if (event.key() == Qt::Key_Left)
        return -1;
    return event.key() == Qt::Key_Right ? 1 : 0;
}

// Process 4711 dragging its third entry writes "4711 3".
std::unique_ptr<QMimeData> draggedEntry(int position) {
    auto data = std::make_unique<QMimeData>();
    data->setData(entryFormat, QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
                                   QByteArray::number(position));
    return data;
}

// Returns 0 unless the data is exactly two numbers, the process id is this one's and the position
// is at least 1. A position from another process would refer to a different list. The upper bound
// is left to dropEvent, which knows the row count.
int draggedPosition(const QMimeData* data) {
    if (!data || !data->hasFormat(entryFormat))
        return 0;
    const QList<QByteArray> fields = data->data(entryFormat).split(' ');
    bool pidRead = false, positionRead = false;
    const qint64 pid = fields.value(0).toLongLong(&pidRead);
    const int position = fields.value(1).toInt(&positionRead);
    if (fields.size() != 2 || !pidRead || !positionRead || position < 1 ||
        pid != QCoreApplication::applicationPid())
        return 0;
    return position;
}

Qt::DropAction playlistDropAction(Qt::MouseButtons buttons, const QMimeData* data) {
    return buttons.testFlag(Qt::LeftButton) && data && data->hasUrls() ? Qt::CopyAction
                                                                       : Qt::IgnoreAction;
}

// The upper half of an entry means the gap before it, the lower half the gap after. For row 2
// lying at y 40 to 59 the centre is 49, so y 45 gives 2 and y 52 gives 3. Off the entries, a point
// above the viewport gives the first gap and other points the last.
int PlaylistListView::gapAt(QPoint point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return point.y() < 0 ? 0 : model()->rowCount();
    return index.row() + (point.y() >= visualRect(index).center().y() ? 1 : 0);
}

void PlaylistListView::showDropLine(int gap) {
    if (gap == dropGap_)
        return;
    dropGap_ = gap;
    viewport()->update();
}

void PlaylistListView::scrollTowards(QPoint point) {
    dragPoint_ = point;
    const bool atAnEdge =
        hasAutoScroll() &&
        (point.y() < autoScrollMargin() || point.y() >= viewport()->height() - autoScrollMargin());
    if (!atAnEdge)
        stopDragScrolling();
    else if (!dragScroll_.isActive())
        dragScroll_.start();
}

void PlaylistListView::scrollWhileDragging() {
    QScrollBar* bar = verticalScrollBar();
    // Each tick goes one step further than the last, 1, 2, 3 and so on, up to a page; the inner
    // max keeps the limit at 1 or more.
    dragScrollRows_ = std::min(dragScrollRows_ + 1, std::max(1, bar->pageStep()));
    const int direction = dragPoint_.y() < autoScrollMargin() ? -1 : 1;
    bar->setValue(bar->value() + direction * dragScrollRows_ * bar->singleStep());
    // The entries have moved under a pointer that may be still, so the gap is worked out again.
    showDropLine(gapAt(dragPoint_));
}

void PlaylistListView::stopDragScrolling() {
    dragScroll_.stop();
    // The next scroll starts slowly again.
    dragScrollRows_ = 0;
}

void PlaylistListView::paintEvent(QPaintEvent* event) {
    // The rows are painted first, so the line lies over them.
    QTreeView::paintEvent(event);
    const int count = model()->rowCount();
    if (dropGap_ < 0 || count == 0)
        return;
    // The line lies on the top edge of the entry the dragged one goes before, or under the
    // last entry.
    const int y = dropGap_ < count ? visualRect(model()->index(dropGap_, 0)).top()
                                   : visualRect(model()->index(count - 1, 0)).bottom() + 1;
    QPainter painter(viewport());
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 2), palette().color(QPalette::Text));
}

// An entering drag is taken as a move over the same point; Qt sends a move right after it.
void PlaylistListView::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void PlaylistListView::dragMoveEvent(QDragMoveEvent* event) {
    if (draggedPosition(event->mimeData()) != 0) {
        showDropLine(gapAt(event->position().toPoint()));
        scrollTowards(event->position().toPoint());
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    const Qt::DropAction action = playlistDropAction(event->buttons(), event->mimeData());
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

void PlaylistListView::dragLeaveEvent(QDragLeaveEvent* event) {
    stopDragScrolling();
    showDropLine(-1);
    event->accept();
}

void PlaylistListView::dropEvent(QDropEvent* event) {
    stopDragScrolling();
    showDropLine(-1);
    if (const int from = draggedPosition(event->mimeData())) {
        // Into the gap before the entry that will follow it.
        const int gap = gapAt(event->position().toPoint());
        // Positions count after the entry has left its old place. Dragging entry 2 of 5 into gap
        // 4, before the fifth, gives 4, and gap 0 gives 1. Gaps 1 and 2, on either side of the
        // entry itself, both give 2, so nothing is requested.
        const int to = gap < from ? gap + 1 : gap;
        // The list may have become shorter during the drag, so the old position is checked against
        // the present count.
        if (from <= model()->rowCount() && to != from)
            emit moveRequested(from, to);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << url.toLocalFile();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit filesDropped(paths);
}
