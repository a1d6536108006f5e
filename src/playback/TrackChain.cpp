#include "playback/TrackChain.h"

#include "companion/CompanionObjects.h"
#include "companion/FailurePolicy.h"
#include "companion/Options.h"
#include "companion/PlaybackEngine.h"
#include "playback/FollowingEntry.h"
#include "playlist/PlaylistModel.h"

#include <QFileInfo>

TrackChain::TrackChain(const PlaylistModel& entries, Companion& companion, const Options& options,
                       PlaybackEngine& engine)
    : entries_(entries), companion_(companion), options_(options), engine_(engine) {}

void TrackChain::broken() {
    told_.reset();
    joinsSeen_ = 0;
    stale_ = true;
}

std::optional<TrackChain::Entry> TrackChain::takeJoin() {
    // The engine goes on only into the file it was told of, and is told of the next one only
    // after this: one join at the most between two calls.
    if (engine_.joinsHeard() <= joinsSeen_)
        return std::nullopt;
    ++joinsSeen_;
    const QString heard = engine_.fileName();
    const long track =
        told_ && told_->path == heard && toldStillInList() ? told_->track : trackOf(heard);
    told_.reset();
    stale_ = true;
    return Entry{track, heard};
}

long TrackChain::trackOf(const QString& heard) const {
    // The list changed after the engine had begun the file: the entry is found by its path.
    for (int position = 1; position <= entries_.count(); ++position)
        if (entries_.path(position) == heard)
            return position;
    return 0;
}

void TrackChain::keepTold(long track) {
    if (told_ && engine_.nextFailed()) {
        // Passed over as the end-of-track step passes over a file that does not start.
        failure::warn("play", told_->path, QStringLiteral("the file cannot be opened"));
        tell(followingPlayable(told_->track));
    }
    const bool rulesKept =
        toldWithRepeat_ == options_.repeat && toldWithShuffle_ == options_.shuffle;
    if (!stale_ && rulesKept)
        return;
    stale_ = false;
    toldWithRepeat_ = options_.repeat;
    toldWithShuffle_ = options_.shuffle;
    // A shuffle's draw stands while its entry does: drawing again at each change of the list
    // would only make the engine open another file.
    if (options_.shuffle && rulesKept && told_ && toldStillInList())
        return;
    const auto following = followingPlayable(track);
    if (following != told_)
        tell(following);
}

void TrackChain::tell(const std::optional<Entry>& entry) {
    told_ = entry;
    engine_.setNext(entry ? entry->path : QString());
}

std::optional<TrackChain::Entry> TrackChain::followingPlayable(long track) const {
    const long count = entries_.count();
    for (long tried = 0; tried < count; ++tried) {
        long candidate = 0;
        if (options_.shuffle) {
            candidate = need(companion_.oList).random(1, count, track);
        } else {
            const auto following = FollowingEntry(track, count, options_.repeat);
            if (!following)
                return std::nullopt;
            candidate = *following;
        }
        const QString path = entries_.path(int(candidate));
        if (!path.isEmpty() && QFileInfo::exists(path))
            return Entry{candidate, path};
        track = candidate;
    }
    return std::nullopt;
}

bool TrackChain::toldStillInList() const {
    return told_->track <= entries_.count() && entries_.path(int(told_->track)) == told_->path;
}
