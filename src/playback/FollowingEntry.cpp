/*
 * Steps through entries counted from 1; a track beyond the count is treated like the last.
 */
#include "playback/FollowingEntry.h"

std::optional<long> FollowingEntry(long track, long count, bool repeat) {
    if (count < 1)
        return std::nullopt;
    if (track < count)
        return track + 1;
    if (repeat)
        return 1;
    return std::nullopt;
}
