// Adding one folder's audio files to the playlist.
#pragma once

#include <QString>
#include <QStringList>

struct PlaylistContext;

// The names of a folder's own audio files (not those of its subfolders), by ascending name,
// letter case ignored; hidden files are left out. Audio files are those whose extension names
// an audio type of companion/FileTypes.h, in any letter case.
QStringList audioFilesIn(const QString& folder);

// Appends the folder's audio files in that order, as AddFiles does (titled by their tags or
// their names, each given its length), then selects the last of them. Nothing plays. With no
// audio file it only enables the player windows again.
void AddFolder(PlaylistContext& pl, const QString& folder);
