// Files dropped on the playlist's list view.
#pragma once

#include <QStringList>

struct PlaylistContext;

// Handles the dropped paths in their order: audio files are appended; the first playlist
// file replaces the list and ends the looking (later paths are ignored). Then the last entry
// is selected and the automatic playlist rewritten. Nothing plays.
void DropFiles(PlaylistContext& pl, const QStringList& paths);
