/*
 * Carries out the playlist operations on whichever list view the caller passes in: saving it as
 * text, shuffling it, drawing a random entry and searching titles. Saving builds the whole text
 * first and then writes it, returning how many entries were left out. Positions in the list count
 * from 1.
 */
#include "PlaylistOps.h"

#include "PlaylistWriter.h"
#include "PluginObjects.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <vector>

// Gives what follows the last dot, without the dot: "a.b.mp3" yields "mp3", and a name with no dot
// yields an empty string.
QString PlaylistOps::getext(QString& path) {
    return QFileInfo(path).suffix();
}

namespace {
long writeText(const QString& path, const PlaylistText& text) {
    writePlaylistFile(path, text.bytes);
    return text.leftOut;
}
} // namespace

long PlaylistOps::saveM3U(const QString& path, const PlaylistView& list) {
    return writeText(path, m3uText(list));
}

long PlaylistOps::saveList(const QString& path, long filterIndex, const PlaylistView& list) {
    switch (filterIndex) {
    case 1:
        return writeText(path, m3uText(list));
    case 2:
        return writeText(path, plsText(list));
    default:
        throw CompanionError(QStringLiteral("No playlist format %1.").arg(filterIndex));
    }
}

void PlaylistOps::randomizelist(PlaylistView& list) {
    std::vector<int> order(std::max(list.count(), 0));
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), generator_);
    list.reorder(order);
}

long PlaylistOps::random(long low, long high, long& current) {
    if (high < low)
        throw CompanionError(QStringLiteral("No entry between %1 and %2.").arg(low).arg(high));
    // With 1 to 5 and current 3, the draw is from 1 to 4: 1 and 2 stand, 3 becomes 4 and 4 becomes
    // 5, so the other four are equally likely. A range of one entry returns that entry even if it
    // is current.
    const bool avoidCurrent = high > low && current >= low && current <= high;
    // Draw among the others by leaving one slot out and stepping over the current entry.
    std::uniform_int_distribution<long> draw(low, avoidCurrent ? high - 1 : high);
    const long picked = draw(generator_);
    return avoidCurrent && picked >= current ? picked + 1 : picked;
}

void PlaylistOps::findString(const QString& text, PlaylistView& list) {
    const int count = list.count();
    const int start = std::clamp(list.selected(), 0, count);
    // From the entry after the selected one round to the selected one itself.
    for (int step = 1; step <= count; ++step) {
        // With 5 entries and 3 selected, this visits 4, 5, 1, 2, 3; with nothing selected (0) it
        // starts at 1. Without a match the selection stays.
        const int position = (start + step - 1) % count + 1;
        if (list.title(position).contains(text, Qt::CaseInsensitive)) {
            list.select(position);
            return;
        }
    }
}

std::unique_ptr<clsList> makeList() {
    return std::make_unique<PlaylistOps>();
}
