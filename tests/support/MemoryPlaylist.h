// The playlist's list view as plain data, for tests of the code that works on it.
#pragma once

#include "companion/Companion.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <vector>

// Positions run from 1 as callers see them, with 0 for no selection, while the vector behind them
// counts from 0; at() checks the range and shifts by one for the reads. A read outside the list or
// a bad order throws, so a mistake in the code under test shows up at once, whereas select() falls
// back to 0. The defaulted equality lets a test compare whole lists through entries().
struct PlaylistEntry {
    QString title;
    QString lengthText;
    QString path;
    friend bool operator==(const PlaylistEntry&, const PlaylistEntry&) = default;
};

class MemoryPlaylist : public PlaylistView {
public:
    MemoryPlaylist() = default;
    explicit MemoryPlaylist(std::vector<PlaylistEntry> entries) : entries_(std::move(entries)) {}

    int count() const override { return int(entries_.size()); }
    QString title(int position) const override { return at(position).title; }
    QString lengthText(int position) const override { return at(position).lengthText; }
    QString path(int position) const override { return at(position).path; }
    void clear() override {
        entries_.clear();
        selected_ = 0;
    }
    void append(const QString& title, const QString& lengthText, const QString& path) override {
        entries_.push_back({title, lengthText, path});
    }
    // Each value names the old position whose entry comes next: {3, 1, 2} turns A, B, C into C, A,
    // B. selected_ keeps its position and does not follow the entry.
    void reorder(const std::vector<int>& order) override {
        // Sorted, a permutation reads 1, 2, ... n: {1, 1, 3} fails at its second value, {1, 2} on
        // three entries by its size. The check comes before any change, so a throw leaves the list
        // as it was.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        bool permutation = sorted.size() == entries_.size();
        for (size_t i = 0; permutation && i < sorted.size(); ++i)
            permutation = sorted[i] == int(i) + 1;
        if (!permutation)
            throw std::logic_error("reorder needs a permutation of the positions");
        std::vector<PlaylistEntry> reordered;
        for (int from : order)
            reordered.push_back(entries_[size_t(from) - 1]);
        entries_ = std::move(reordered);
    }
    int selected() const override { return selected_; }
    void select(int position) override {
        selected_ = position >= 1 && position <= count() ? position : 0;
    }

    const std::vector<PlaylistEntry>& entries() const { return entries_; }
    QStringList titles() const {
        QStringList all;
        for (const PlaylistEntry& entry : entries_)
            all << entry.title;
        return all;
    }

private:
    const PlaylistEntry& at(int position) const {
        if (position < 1 || position > count())
            throw std::out_of_range("no entry at that position");
        return entries_[size_t(position) - 1];
    }

    std::vector<PlaylistEntry> entries_;
    int selected_ = 0;
};
