// The chain of files the engine plays one into the next without a gap: which entry it has been
// told to go on with (chosen by the end-of-track rules: the next entry, entry 1 after the last
// with repeat, shuffle's draw, passing over entries whose file is missing or cannot be opened),
// and whether it has been heard going on into it.
#pragma once

#include <QString>

#include <optional>

struct Companion;
struct Options;
class PlaybackEngine;
class PlaylistModel;

class TrackChain {
public:
    // An entry of the list and its file.
    struct Entry {
        long track = 0; // 0 when the file is no longer in the list
        QString path;
        bool operator==(const Entry&) const = default;
    };

    TrackChain(const PlaylistModel& entries, Companion& companion, const Options& options,
               PlaybackEngine& engine);

    // The chain starts afresh: what the engine was told of is gone (a start, stop or seek).
    void broken();
    // The list changed: what follows is chosen again at the next step.
    void markStale() { stale_ = true; }
    // The entry the engine has been heard going on into since the last call, if any.
    std::optional<Entry> takeJoin();
    // Keeps the engine told of what follows `track`: after a change of the list, of repeat or
    // shuffle, or when the file it was told of cannot be opened.
    void keepTold(long track);

private:
    // The entry the rules play after `track`, passing over those whose file is missing;
    // nothing when the rules stop there.
    std::optional<Entry> followingPlayable(long track) const;
    void tell(const std::optional<Entry>& entry);
    bool toldStillInList() const;
    // Where the file the engine went on into stands in the list now.
    long trackOf(const QString& heard) const;

    const PlaylistModel& entries_;
    Companion& companion_;
    const Options& options_;
    PlaybackEngine& engine_;
    std::optional<Entry> told_;
    long joinsSeen_ = 0;
    // What the told entry was chosen under; a change of the list makes it stale.
    bool stale_ = true;
    bool toldWithRepeat_ = false;
    bool toldWithShuffle_ = false;
};
