// A short valid Standard MIDI File for the corpus when no MIDI base file is given.
#pragma once

#include <QByteArray>

namespace brokenmedia {

// Format 1, 480 ticks a quarter note: a tempo track and a track of four notes, 1.5 seconds.
QByteArray smallMidi();

} // namespace brokenmedia
