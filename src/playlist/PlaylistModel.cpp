/*
 * Keeps the playlist as a vector of entries and tells Qt's views what changes in it. Callers count
 * positions from 1, with 0 for none, while Qt counts rows from 0, so a position becomes a row by
 * subtracting 1. Outside a batch a change sends its own model signals, and the selection lives in
 * the selection model. Inside a Batch the whole stretch is one model reset: those signals are held
 * back, and selectAfterBatch_ stands in for the selection until the outermost Batch ends and
 * selects it.
 */
#include "playlist/PlaylistModel.h"

#include "windows/PlaylistListView.h"

#include <algorithm>

PlaylistModel::PlaylistModel(QObject* parent) : QAbstractTableModel(parent), selection_(this) {}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int PlaylistModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry& entry = entries_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? entry.title : entry.lengthText;
    case Qt::ToolTipRole:
        return entry.path;
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                   : int(Qt::AlignRight | Qt::AlignVCenter);
    case PlaylistListView::PlayingRole:
        return entry.playing;
    default:
        return {};
    }
}

const PlaylistModel::Entry& PlaylistModel::at(int position) const {
    if (position < 1 || position > count())
        throw CompanionError(QStringLiteral("No playlist entry at %1.").arg(position));
    return entries_[size_t(position) - 1];
}

// Shares the range check of the const overload; the cast takes off the const that as_const put on.
PlaylistModel::Entry& PlaylistModel::at(int position) {
    return const_cast<Entry&>(std::as_const(*this).at(position));
}

// A living Batch has already begun a reset, so a second one must not be begun inside it.
void PlaylistModel::beginReset() {
    if (batches_ == 0)
        beginResetModel();
}

void PlaylistModel::endReset() {
    if (batches_ == 0)
        endResetModel();
}

void PlaylistModel::clear() {
    beginReset();
    entries_.clear();
    selectAfterBatch_ = 0;
    endReset();
}

void PlaylistModel::append(const QString& title, const QString& lengthText, const QString& path) {
    const int row = count();
    // Qt wants new rows announced before the data changes, so the two calls bracket the push_back;
    // the old count is the new row.
    if (batches_ == 0)
        beginInsertRows(QModelIndex(), row, row);
    entries_.push_back({title, lengthText, path});
    if (batches_ == 0)
        endInsertRows();
}

// order[i] names the old position of the entry that comes to stand at i + 1: {3, 1, 2} puts the
// old third entry first. The equal size, the range check and `seen` together prove a permutation
// before anything is moved, so a bad order throws with the list intact. The selection is dropped,
// and the caller selects anew.
void PlaylistModel::reorder(const std::vector<int>& order) {
    std::vector<bool> seen(entries_.size(), false);
    if (order.size() != entries_.size())
        throw CompanionError(QStringLiteral("A new order must name every entry once."));
    for (int from : order) {
        if (from < 1 || from > count() || seen[size_t(from) - 1])
            throw CompanionError(QStringLiteral("A new order must name every entry once."));
        seen[size_t(from) - 1] = true;
    }
    std::vector<Entry> reordered;
    reordered.reserve(entries_.size());
    for (int from : order)
        reordered.push_back(std::move(entries_[size_t(from) - 1]));
    beginReset();
    entries_ = std::move(reordered);
    selectAfterBatch_ = 0;
    endReset();
}

int PlaylistModel::selected() const {
    // The views are in the middle of a reset here, so the selection model cannot answer for the
    // list.
    if (batches_ > 0)
        return selectAfterBatch_;
    const QItemSelection chosen = selection_.selection();
    return chosen.isEmpty() ? 0 : chosen.constFirst().top() + 1;
}

void PlaylistModel::select(int position) {
    if (position < 1 || position > count())
        throw CompanionError(QStringLiteral("No playlist entry at %1.").arg(position));
    if (batches_ > 0) {
        selectAfterBatch_ = position;
        return;
    }
    // Sets the current cell and the selection together; Rows widens the selection to both columns.
    selection_.setCurrentIndex(index(position - 1, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PlaylistModel::changed(int position, int column) {
    // Nothing is sent in a batch, as the reset at its end makes the views read all cells again.
    if (batches_ == 0) {
        const QModelIndex cell = index(position - 1, column);
        emit dataChanged(cell, cell);
    }
}

void PlaylistModel::rowChanged(int position) {
    if (batches_ == 0)
        emit dataChanged(index(position - 1, 0), index(position - 1, columnCount() - 1));
}

void PlaylistModel::setLengthText(int position, const QString& text) {
    at(position).lengthText = text;
    changed(position, 1);
}

void PlaylistModel::setPath(int position, const QString& path) {
    at(position).path = path;
    changed(position, 0);
}

// Outside a batch the selection model follows the removed row by itself. In a batch the remembered
// position is mended by hand: with 5 selected, removing 3 leaves 4, and removing 5 leaves 0.
void PlaylistModel::remove(int position) {
    at(position); // throws when there is no such entry
    if (batches_ == 0)
        beginRemoveRows(QModelIndex(), position - 1, position - 1);
    entries_.erase(entries_.begin() + (position - 1));
    if (batches_ == 0)
        endRemoveRows();
    else if (selectAfterBatch_ >= position)
        selectAfterBatch_ = selectAfterBatch_ == position ? 0 : selectAfterBatch_ - 1;
}

void PlaylistModel::keepOnly(const std::vector<bool>& keep) {
    if (keep.size() != entries_.size())
        throw CompanionError(QStringLiteral("One flag per entry is needed."));
    // Read before the reset, which clears the selection model. With flags {true, false, true} and
    // position 3 selected, the entry becomes the second one kept, so stillSelected is 2.
    const int wasSelected = selected();
    int stillSelected = 0;
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!keep[i])
            continue;
        kept.push_back(std::move(entries_[i]));
        if (int(i) + 1 == wasSelected)
            stillSelected = int(kept.size());
    }
    beginReset();
    entries_ = std::move(kept);
    selectAfterBatch_ = stillSelected;
    endReset();
    if (batches_ == 0 && stillSelected > 0)
        select(stillSelected);
}

// Moving 2 to 5 sends 2 to 5 and shifts 3, 4 and 5 down to 2, 3 and 4; moving 5 to 2 shifts 2, 3
// and 4 up by one. Positions outside that stretch stay.
int positionAfterMove(int position, int from, int to) {
    if (position == from)
        return to;
    if (from < to && position > from && position <= to)
        return position - 1;
    if (to < from && position >= to && position < from)
        return position + 1;
    return position;
}

void PlaylistModel::move(int from, int to) {
    at(from);
    at(to); // both throw when there is no such entry
    if (from == to)
        return;
    // The row the moved one is put before, counted before the move.
    const int before = to > from ? to : to - 1;
    // Qt counts rows from 0 and takes the target as a gap in the old order: moving position 2 to 4
    // gives row 1 and gap 4, moving 4 to 2 gives row 3 and gap 1.
    if (batches_ == 0)
        beginMoveRows(QModelIndex(), from - 1, from - 1, QModelIndex(), before);
    const auto first = entries_.begin();
    // With A B C D, 2 to 4 rotates B behind D (A C D B), and 4 to 2 rotates D before B (A D B C).
    if (to > from)
        std::rotate(first + (from - 1), first + from, first + to);
    else
        std::rotate(first + (to - 1), first + (from - 1), first + from);
    if (batches_ == 0)
        endMoveRows();
    else
        selectAfterBatch_ = positionAfterMove(selectAfterBatch_, from, to);
    // Sent during a batch too, because listeners with a position of their own cannot work out a
    // move from a reset.
    emit moved(from, to);
}

int PlaylistModel::playing() const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [](const Entry& entry) { return entry.playing; });
    return found == entries_.end() ? 0 : int(found - entries_.begin()) + 1;
}

// The position is checked before the old mark goes, so a throw leaves the mark as it was. Clearing
// the old mark before setting the new one keeps at most one entry marked.
void PlaylistModel::setPlaying(int position) {
    if (position != 0)
        at(position); // throws when there is no such entry
    const int before = playing();
    if (before == position)
        return;
    if (before != 0) {
        entries_[size_t(before) - 1].playing = false;
        rowChanged(before);
    }
    if (position != 0) {
        entries_[size_t(position) - 1].playing = true;
        rowChanged(position);
    }
}

PlaylistModel::Batch::Batch(PlaylistModel& model) : model_(model) {
    if (model_.batches_ == 0) {
        // Must come before the reset and before the count goes up: the first clears the selection,
        // the second makes selected() return this very field.
        model_.selectAfterBatch_ = model_.selected();
        model_.beginResetModel();
    }
    ++model_.batches_;
}

PlaylistModel::Batch::~Batch() {
    // The count drops first, so that the select below reaches the selection model instead of being
    // remembered again. Inner batches end here, leaving the reset to the outermost.
    if (--model_.batches_ > 0)
        return;
    model_.endResetModel();
    // select throws for a position outside the list, and an exception leaving a destructor would
    // end the program, hence the range test.
    if (model_.selectAfterBatch_ > 0 && model_.selectAfterBatch_ <= model_.count())
        model_.select(model_.selectAfterBatch_);
}
