// The playing time of a Standard MIDI File, from its tempo map.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Seconds from the start to the last event of the longest track, following every tempo
// change. Nothing when the data is no Standard MIDI File (a RIFF "RMID" wrapper is accepted).
std::optional<double> midiSeconds(const QByteArray& data);

// The same for a file; nothing when it cannot be read or is no MIDI file.
std::optional<double> midiFileSeconds(const QString& path);
