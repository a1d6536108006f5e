// Ordering the playlist by title, shuffling it, removing doubled entries and finding a title
// as the user types. None of these touches playback or the playback cursor's track, and none saves
// the automatic playlist.
#pragma once

#include <QString>

struct PlaylistContext;

// Sorts by title, A to Z (letter case ignored, equal titles keep their order), then removes
// doubles when "Remove double entries" is on, and selects entry 1.
void SortAscending(PlaylistContext& pl);
// The same from Z to A: it sorts, it does not reverse the current order.
void SortDescending(PlaylistContext& pl);
// Shuffles the entries through oList, then selects entry 1.
void Randomize(PlaylistContext& pl);
// When enabled, shrinks each run of neighbours whose titles match (letter case ignored, the
// later title taken as a pattern) to its first entry. Then selects entry 1.
void RemoveDoubles(PlaylistContext& pl, bool enabled);
// Selects the first entry whose title begins with `text` (the title's start taken as a
// pattern, letter case counting). An empty text or no match changes nothing.
void JumpToTitle(PlaylistContext& pl, const QString& text);
