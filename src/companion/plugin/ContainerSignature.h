// Whether a file begins as one of the formats the player plays whose data is no plain MPEG
// audio stream: Ogg, FLAC, AIFF, MP4/M4A, ADTS AAC, WAV, ASF (WMA) and MIDI.
#pragma once

#include <QByteArray>

#include <cstddef>

// How many bytes of a file's start (after any ID3 version 2 tag) the check looks at.
inline constexpr std::size_t containerSignatureBytes = 12;

// Whether `head`, the start of a file or what follows its ID3 version 2 tag, is such a
// container's.
bool isOtherContainer(const QByteArray& head);

// The size of the ID3 version 2 tag `head` begins with, footer included; 0 when none. Some
// FLAC files carry one in front.
long long id3v2TagSize(const QByteArray& head);
