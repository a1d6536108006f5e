// The playing time of a Standard MIDI File, from its tempo map.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// MIDI files are small; a larger file is taken for no MIDI file and never read into memory.
inline constexpr qint64 largestMidiFile = 64 << 20;

// Seconds from the start to the last event of the longest track, following every tempo
// change. Nothing when the data is no Standard MIDI File (a RIFF "RMID" wrapper is accepted).
std::optional<double> midiSeconds(const QByteArray& data);

// The same for a file; nothing when it is no regular file (a pipe is never opened: that would
// wait for a writer), cannot be read, is larger than largestMidiFile or is no MIDI file.
std::optional<double> midiFileSeconds(const QString& path);
