// Where the headers and size fields of each base format sit, found in a valid file. Every
// function throws std::runtime_error when the bytes are not what it looks for.
#pragma once

#include <QByteArray>

namespace brokenmedia {

enum class Format { Mpeg, Wav, Wma, Midi };

// The first header of a file: a cut at `inside` ends within it; at `end` it is complete.
struct FirstHeader {
    qsizetype inside;
    qsizetype end;
};

// MPEG: the ID3 version 2 tag, else the first frame (an information frame where there is
// one). WAV: everything before the samples. WMA: the ASF header object. MIDI: the MThd chunk
// and the first track's chunk header.
FirstHeader firstHeader(Format format, const QByteArray& bytes);

// The whole ID3 version 2 tag at the start, 10-byte header included; 0 when there is none.
qsizetype id3v2TagLength(const QByteArray& bytes);
// The length of the MPEG layer III frame at `at`.
qsizetype mpegFrameLength(const QByteArray& bytes, qsizetype at);
// The frame count field of the Xing or Info header in the first frame.
qsizetype xingFrameCountField(const QByteArray& bytes);
// Where the RIFF chunk with that id begins (its id); the WAVE form's chunks are walked.
qsizetype riffChunk(const QByteArray& bytes, const char* id);
// The size field of the ASF header object.
qsizetype asfHeaderSizeField(const QByteArray& bytes);
// Where the first "MTrk" chunk of a Standard MIDI File begins.
qsizetype midiFirstTrack(const QByteArray& bytes);

} // namespace brokenmedia
