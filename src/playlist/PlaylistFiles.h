// Reading playlist files into the playlist, and the automatic playlist Default.m3u.
#pragma once

#include <QString>

struct PlaylistContext;
class QWidget;

// Each empties the playlist, reads the file's entries and selects the first one. A file that
// cannot be opened leaves the playlist empty; at a broken line the read stops, keeping the
// entries read so far, with none selected.
void ReadM3U(PlaylistContext& pl, const QString& path);
void ReadPLS(PlaylistContext& pl, const QString& path);
// Reads `path` by its extension ("m3u" or "m3u8", "pls"); any other leaves the playlist as it
// is. autoPlay then sorts (when "Sort playlist on load" is on) and plays the selected entry.
void LoadPlaylist(PlaylistContext& pl, const QString& path, bool autoPlay);
// Sorts ascending first when asked, then plays the selected entry.
void SortAndPlay(PlaylistContext& pl, bool sortFirst);

// Whether an extension, as ListAdapter gives it, names a playlist file.
bool isPlaylistExtension(const QString& extension);

// Writes the playlist to `path` through oList.saveList, as M3U for filter index 1 and PLS for
// 2. Entries whose path holds a line break fit in neither and are left out; a message box over
// `owner` then tells the user how many. A file that cannot be written is a warning that names
// it; returns whether the playlist was written.
bool SavePlaylist(PlaylistContext& pl, const QString& path, long filterIndex, QWidget* owner);

// The automatic playlist, in the user's data folder.
QString automaticPlaylistPath(const PlaylistContext& pl);
// Writes the playlist to the automatic playlist through oList.saveM3U; a file that cannot be
// written is a warning that names it, and so are entries left out (a path with a line break).
// Returns whether the playlist was written.
bool SaveAutomaticPlaylist(PlaylistContext& pl);
// A new, empty list: the entries go, the scroller follows and the automatic playlist is
// rewritten empty, so the next plain start begins empty. What plays goes on playing.
void NewPlaylist(PlaylistContext& pl);
