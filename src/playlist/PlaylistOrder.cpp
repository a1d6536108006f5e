#include "playlist/PlaylistOrder.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"
#include "playlist/TitlePattern.h"
#include "windows/PlaylistWindow.h"

#include <algorithm>
#include <numeric>

namespace {

enum class Direction { Ascending, Descending };

// Titles compare letter by letter with case ignored; equal titles keep their order. The
// order does not hang on the user's locale settings, so a list sorts alike everywhere.
void sortByTitle(PlaylistContext& pl, Direction direction) {
    PlaylistModel& list = pl.playlist.entries();
    std::vector<QString> keys;
    keys.reserve(size_t(list.count()));
    for (int position = 1; position <= list.count(); ++position)
        keys.push_back(list.title(position).toCaseFolded());
    std::vector<int> order(size_t(list.count()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = QString::compare(keys[size_t(a) - 1], keys[size_t(b) - 1]);
        return direction == Direction::Ascending ? compared < 0 : compared > 0;
    });
    list.reorder(order);
}

void sortThenRemoveDoubles(PlaylistContext& pl, Direction direction) {
    stopOnFailure([&] {
        sortByTitle(pl, direction);
        RemoveDoubles(pl, pl.options.removeDuplicates);
    });
}

} // namespace

void SortAscending(PlaylistContext& pl) {
    sortThenRemoveDoubles(pl, Direction::Ascending);
}

void SortDescending(PlaylistContext& pl) {
    sortThenRemoveDoubles(pl, Direction::Descending);
}

void Randomize(PlaylistContext& pl) {
    stopOnFailure([&] {
        need(pl.companion.oList).randomizelist(pl.playlist.entries());
        SelectTrack(pl, 1);
    });
}

void RemoveDoubles(PlaylistContext& pl, bool enabled) {
    PlaylistModel& list = pl.playlist.entries();
    std::vector<bool> keep(size_t(list.count()), true);
    // Each entry is compared with the last one kept before it: after a removal the kept
    // entry meets its new neighbour. A failing comparison (a title that is no valid pattern)
    // ends the procedure; what was found double up to there is still removed.
    const bool whole = stopOnFailure([&] {
        if (!enabled)
            return;
        QString keptTitle = list.count() > 0 ? list.title(1).toLower() : QString();
        for (int position = 2; position <= list.count(); ++position) {
            const QString title = list.title(position).toLower();
            if (matchesPattern(keptTitle, title)) {
                keep[size_t(position) - 1] = false;
            } else {
                keptTitle = title;
            }
        }
    });
    if (std::find(keep.begin(), keep.end(), false) != keep.end())
        list.keepOnly(keep);
    if (whole)
        stopOnFailure([&] { SelectTrack(pl, 1); });
}

void JumpToTitle(PlaylistContext& pl, const QString& text) {
    if (text.isEmpty())
        return;
    stopOnFailure([&] {
        const PlaylistModel& list = pl.playlist.entries();
        for (int position = 1; position <= list.count(); ++position) {
            const QString title = list.title(position);
            if (matchesPattern(text, QStringView(title).left(text.size()))) {
                SelectTrack(pl, position);
                return;
            }
        }
    });
}
