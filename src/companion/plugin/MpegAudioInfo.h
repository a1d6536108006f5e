// Facts of an MPEG audio file: its first audio frame's header and its length.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct MpegAudioInfo {
    enum class Version { Mpeg1, Mpeg2, Mpeg25 };
    enum class Mode { Stereo, JointStereo, DualChannel, Mono };
    enum class LengthSource { XingHeader, InfoHeader, VbriHeader, FrameCount, Estimate };

    Version version = Version::Mpeg1;
    int layer = 0;      // 1, 2 or 3
    int bitrate = 0;    // kbit/s of the first audio frame
    long frequency = 0; // Hz
    Mode mode = Mode::Stereo;
    int modeExtension = 0; // the two mode extension bits
    bool padded = false;
    bool privateBit = false;
    bool copyrighted = false;
    bool original = false;
    int emphasis = 0; // 0 none, 1 50/15 ms, 3 CCITT J.17
    bool protectedByCrc = false;
    int64_t fileSize = 0;
    int64_t firstFrameOffset = 0;
    int64_t frames = 0; // audio frames, not counting an information frame
    double seconds = 0;
    LengthSource lengthSource = LengthSource::FrameCount;
};

// How the length of a file without a Xing, Info or VBRI header is found.
enum class MpegLengthBy {
    Count,    // count every frame: exact, reads the whole file
    Estimate, // when the first frames share one bit rate, from the file size; else count
};

// Reads the facts of the MPEG audio file at `path`: skips an ID3 version 2 tag and junk,
// takes the first frame whose sync the following frame confirms, and takes the length from
// a Xing, Info or VBRI header, or else as `lengthBy` says. Nothing when the file holds no
// MPEG audio, or begins as another container (Ogg, FLAC, AIFF, MP4, ADTS): its data is no
// plain MPEG stream. Throws CompanionError when the file cannot be opened.
std::optional<MpegAudioInfo> readMpegAudioInfo(const QString& path,
                                               MpegLengthBy lengthBy = MpegLengthBy::Count);
// Whether the file at `path` holds MPEG audio as readMpegAudioInfo finds it (a first frame the
// next one confirms, in no other container), without reading on to its length. Throws
// CompanionError when the file cannot be opened.
bool holdsMpegAudio(const QString& path);
