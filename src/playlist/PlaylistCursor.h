// The playlist's cursor: adding single files, taking the selected entry for playback,
// selecting, keeping the scroller in step, removing and moving the selected entry.
#pragma once

#include <QString>

struct PlaylistContext;

// Appends one audio file titled by its tags (when "Read titles from tags" is on and they hold
// a title) or else by `name` up to its last "."; its length comes from the file. The tags are
// read here: this is for files added one by one.
// selectIt selects the new entry, playIt then plays the selection. Stops silently at a failing
// step: a name without "." adds nothing; a failed length lookup leaves the entry without
// length and path.
void AddFile(PlaylistContext& pl, const QString& path, const QString& name, bool selectIt,
             bool playIt);
// The playback cursor's file becomes the selected entry's path and, withTitle, its title the
// entry's title. Without a selection both stay as they are.
void TakeSelectedTrack(PlaylistContext& pl, bool withTitle);
// Scrolls the entry into view, selects it and brings the scroller to it. Nothing on an empty
// list; throws StepFailed for a position outside 1..count, which ends the caller's steps too.
void SelectTrack(PlaylistContext& pl, long index);
// The scroller's Max becomes the entry count and its Value the selected position (0 for an
// empty list; kept when nothing is selected).
void SyncScroller(PlaylistContext& pl);
// Removes the selected entry and selects the one now in its place, then brings the scroller
// in step.
void RemoveSelected(PlaylistContext& pl);
// Moves the entry at `from` to stand at `to` and selects it there; playback goes on, and the
// cursor's track goes with its entry. The automatic playlist is saved. Positions outside
// 1..count change nothing.
void MoveEntry(PlaylistContext& pl, int from, int to);
