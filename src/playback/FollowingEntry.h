// Which entry the end-of-track rules play after another, shuffle aside: the next one, or
// entry 1 after the last with repeat on.
#pragma once

#include <optional>

// The entry after `track` in a list of `count`; nothing after the last without repeat and
// nothing on an empty list.
std::optional<long> FollowingEntry(long track, long count, bool repeat);
