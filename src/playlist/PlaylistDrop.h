// Files dropped on the playlist's list view.
#pragma once

#include <QStringList>

class PlayerApp;

// Handles the dropped paths in their order: audio files are appended; the first playlist
// file replaces the list and ends the looking (later paths are ignored). Then the last entry
// is selected and the automatic playlist rewritten. Nothing plays.
void DropFiles(PlayerApp& app, const QStringList& paths);
