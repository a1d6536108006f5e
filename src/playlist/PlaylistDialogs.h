// The dialogs that add a file or a folder to the playlist, load a playlist file and save the
// playlist. `owner` is the window the menu or button belongs to (frmMn or frmPl). The player
// windows are disabled while a dialog is up and enabled again on every way out; a cancelled
// dialog changes nothing.
#pragma once

struct PlaylistContext;
class QWidget;

// Appends the chosen files in the order chosen, selects the first of them and plays it.
void AddFileDialog(PlaylistContext& pl, QWidget* owner);
// Appends the chosen folder's audio files and rewrites the automatic playlist.
void AddDirDialog(PlaylistContext& pl, QWidget* owner);
// Replaces the playlist by the chosen playlist file; nothing plays.
void LoadPlaylistDialog(PlaylistContext& pl, QWidget* owner);
// Writes the playlist to the chosen file, as M3U or PLS by the chosen filter; a name typed
// without an extension gets that type's, so that the load dialog shows the file again.
void SavePlaylistDialog(PlaylistContext& pl, QWidget* owner);
