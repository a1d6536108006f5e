#include "windows/PlaylistListView.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

PlaylistListView::PlaylistListView(QAbstractItemModel& entries, QItemSelectionModel& selection,
                                   QWidget* parent)
    : QTreeView(parent) {
    setModel(&entries);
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
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
}

int PlaylistListView::columnCount() const {
    return model()->columnCount();
}

int PlaylistListView::positionAt(QPoint point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() + 1 : 0;
}

void PlaylistListView::keyPressEvent(QKeyEvent* event) {
    emit keyPressed();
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
    event->accept();
}

void PlaylistListView::keyReleaseEvent(QKeyEvent* event) {
    if (const int direction = arrowDirection(*event))
        emit skipRequested(direction);
    event->accept();
}

void PlaylistListView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        if (const int position = positionAt(event->position().toPoint()))
            emit itemClicked(position);
    }
}

void PlaylistListView::mouseReleaseEvent(QMouseEvent* event) {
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

Qt::DropAction playlistDropAction(Qt::MouseButtons buttons, const QMimeData* data) {
    return buttons.testFlag(Qt::LeftButton) && data && data->hasUrls() ? Qt::CopyAction
                                                                       : Qt::IgnoreAction;
}

void PlaylistListView::dragEnterEvent(QDragEnterEvent* event) {
    const Qt::DropAction action = playlistDropAction(event->buttons(), event->mimeData());
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

void PlaylistListView::dragMoveEvent(QDragMoveEvent* event) {
    const Qt::DropAction action = playlistDropAction(event->buttons(), event->mimeData());
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

void PlaylistListView::dropEvent(QDropEvent* event) {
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
