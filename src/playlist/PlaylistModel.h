// The playlist: title, length text and path of each entry, in list order. It is the only copy
// of the playlist; the list view `l` shows it and its selection is the playlist's cursor.
#pragma once

#include "companion/Companion.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <vector>

class PlaylistModel : public QAbstractTableModel, public PlaylistView {
    Q_OBJECT
public:
    explicit PlaylistModel(QObject* parent = nullptr);

    // The selection the list view shows: the view is given this one, so that a selection made
    // through the model is the one the user sees.
    QItemSelectionModel* selectionModel() { return &selection_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // PlaylistView. A position outside 1..count throws CompanionError.
    int count() const override { return int(entries_.size()); }
    QString title(int position) const override { return at(position).title; }
    QString lengthText(int position) const override { return at(position).lengthText; }
    QString path(int position) const override { return at(position).path; }
    void clear() override;
    void append(const QString& title, const QString& lengthText, const QString& path) override;
    void reorder(const std::vector<int>& order) override;
    int selected() const override;
    void select(int position) override;

    // An entry's fields are filled one by one after it is appended.
    void setLengthText(int position, const QString& text);
    void setPath(int position, const QString& path);
    void remove(int position);
    // Keeps the entries whose flag is true, in their order.
    void keepOnly(const std::vector<bool>& keep);
    // Moves the entry at `from` so that it stands at `to`; the entries between close up. The
    // views see the rows move (the selection goes with its entry). Both positions in 1..count.
    void move(int from, int to);

    // The entry that is playing, marked until another starts or playback stops; the mark goes
    // with the entry through every reorder and with it when it is removed. 0: none.
    int playing() const;
    void setPlaying(int position);

    // While a Batch lives, changes are told to the views once, when it ends: a playlist of
    // many thousand entries loads without the view laying itself out per entry.
    class Batch {
    public:
        explicit Batch(PlaylistModel& model);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PlaylistModel& model_;
    };

signals:
    // After move(from, to), for what keeps a position of its own.
    void moved(int from, int to);

private:
    struct Entry {
        QString title;
        QString lengthText;
        QString path;
        bool playing = false;
    };
    const Entry& at(int position) const;
    Entry& at(int position);
    void changed(int position, int column);
    void rowChanged(int position);
    void beginReset();
    void endReset();

    std::vector<Entry> entries_;
    QItemSelectionModel selection_;
    int batches_ = 0;
    int selectAfterBatch_ = 0;
};

// Where the entry at `position` stands after the entry at `from` moved to `to` (0 stays 0).
int positionAfterMove(int position, int from, int to);
