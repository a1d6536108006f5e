// Adding many files to the playlist at once (a folder, several files chosen together).
#pragma once

#include <QStringList>

struct PlaylistContext;

// Appends the files in their order, each titled by its tags (when "Read titles from tags" is
// on) or by its name up to the last ".", and given its length; a name without "." adds
// nothing. The titles are read off this thread and the list fills as they arrive, a short
// slice at a time, so the windows keep painting and taking input meanwhile; it returns when
// every file is in (or the program is leaving). Returns the position of the first entry added,
// 0 when none was. Selects nothing and plays nothing.
int AddFiles(PlaylistContext& pl, const QStringList& paths);
