// AUTO: while it is on, each file that starts to play (also one the sound joins without a
// gap) loads the preset named as the file's ID3v1 genre, when there is one.
#pragma once

#include <QString>

struct PlaybackContext;

void ConnectEqualizerAuto(PlaybackContext& pb);
// What AUTO does for the file at `path`: whether it loaded a preset.
bool LoadGenrePreset(PlaybackContext& pb, const QString& path);
