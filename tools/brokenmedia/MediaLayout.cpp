/*
 * Finds byte offsets in valid base files by reading their real headers, so that the damage lands
 * on a known structure. firstHeader() picks the lookup for the format and turns its result into a
 * pair of cut positions. The other public functions return offsets or lengths within the whole
 * file. Except for id3v2TagLength(), which answers 0, a lookup that does not find its structure
 * ends in notThere(), which throws.
 */
#include "MediaLayout.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace brokenmedia {
namespace {

[[noreturn]] void notThere(const char* what) {
    throw std::runtime_error(std::string("the base file has no ") + what);
}

// Going through uint8_t keeps 0xFF at 255; a signed char would widen to 0xFFFFFFFF and swamp the
// other bytes when they are OR-ed together.
std::uint32_t byteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::uint8_t>(bytes.at(at));
}

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
           byteAt(bytes, at + 3) << 24;
}

std::uint32_t bigEndian32(const QByteArray& bytes, qsizetype at) {
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 |
           byteAt(bytes, at + 3);
}

// Indexed by the header's four-bit bit rate field. Index 0 is only a placeholder, as
// mpegFrameLength() rejects 0 and 15 before the lookup.
constexpr std::array<int, 15> mpeg1Kbits = {0,   32,  40,  48,  56,  64,  80, 96,
                                            112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> mpeg2Kbits = {0,  8,  16, 24,  32,  40,  48, 56,
                                            64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> mpeg1Rates = {44100, 48000, 32000};

FirstHeader mpegHeader(const QByteArray& bytes) {
    if (const qsizetype tag = id3v2TagLength(bytes); tag > 0)
        return {5, tag};                   // inside the tag's own 10-byte header
    return {2, mpegFrameLength(bytes, 0)}; // inside the 4-byte frame header
}

} // namespace

qsizetype id3v2TagLength(const QByteArray& bytes) {
    if (!bytes.startsWith("ID3") || bytes.size() < 10)
        return 0;
    // The size has seven bits a byte, high bit unused, and leaves out the header: bytes 0 0 2 1
    // give 2 * 128 + 1 = 257, so the tag takes 267 bytes, or 277 with a footer.
    qsizetype size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (byteAt(bytes, i) & 0x7F);
    const bool footer = (byteAt(bytes, 5) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

qsizetype mpegFrameLength(const QByteArray& bytes, qsizetype at) {
    if (at + 4 > bytes.size() || byteAt(bytes, at) != 0xFF ||
        (byteAt(bytes, at + 1) & 0xE0) != 0xE0)
        notThere("MPEG frame where one was expected");
    const std::uint32_t version = (byteAt(bytes, at + 1) >> 3) & 3; // 3: MPEG 1, 2: 2, 0: 2.5
    const std::uint32_t layer = (byteAt(bytes, at + 1) >> 1) & 3;   // 1: layer III
    const std::uint32_t bitrateIndex = byteAt(bytes, at + 2) >> 4;
    const std::uint32_t rateIndex = (byteAt(bytes, at + 2) >> 2) & 3;
    const std::uint32_t padding = (byteAt(bytes, at + 2) >> 1) & 1;
    // This must come before the table lookups: rate index 3 and bit rate index 15 lie past the
    // ends of the arrays.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        notThere("MPEG layer III frame of a known bit rate");
    const bool mpeg1 = version == 3;
    const int kbits = (mpeg1 ? mpeg1Kbits : mpeg2Kbits)[bitrateIndex];
    // MPEG 2 halves the MPEG 1 sample rates and MPEG 2.5 quarters them: 44100 becomes 22050 or
    // 11025.
    const int rate = mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    // A frame holds 1152 samples in MPEG 1 and 576 otherwise; divided by 8 bits a byte, that gives
    // 144 and 72. At 128 kbit/s and 44100 Hz the division rounds down to 417 bytes, or 418 with
    // padding.
    return (mpeg1 ? 144 : 72) * kbits * 1000 / rate + static_cast<qsizetype>(padding);
}

qsizetype xingFrameCountField(const QByteArray& bytes) {
    const qsizetype start = id3v2TagLength(bytes);
    // Only the first frame is searched, so the same letters later in the audio cannot match.
    const QByteArray frame = bytes.mid(start, mpegFrameLength(bytes, start));
    qsizetype tag = frame.indexOf("Xing");
    if (tag < 0)
        tag = frame.indexOf("Info");
    // Four flag bytes follow the tag, and bit 0 says that a frame count comes next, at tag + 8.
    // Checking for 12 bytes first keeps the flag read within the frame.
    if (tag < 0 || tag + 12 > frame.size() || (bigEndian32(frame, tag + 4) & 1) == 0)
        notThere("Xing or Info header with a frame count");
    return start + tag + 8;
}

qsizetype riffChunk(const QByteArray& bytes, const char* id) {
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        notThere("RIFF WAVE header");
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        if (bytes.mid(at, 4) == id)
            return at;
        const qsizetype size = littleEndian32(bytes, at + 4);
        // A 16-byte "fmt " chunk at 12 leads to 12 + 8 + 16 = 36; if "data" is there, the samples
        // start at 44.
        at += 8 + size + (size & 1); // chunks are padded to an even length
    }
    notThere("RIFF chunk it needs");
}

qsizetype asfHeaderSizeField(const QByteArray& bytes) {
    static const QByteArray headerGuid = QByteArray::fromHex("3026B2758E66CF11A6D900AA0062CE6C");
    if (!bytes.startsWith(headerGuid) || bytes.size() < 24)
        notThere("ASF header object");
    // The size follows the 16-byte GUID. It is 8 bytes wide, hence the check for 24.
    return 16;
}

qsizetype midiFirstTrack(const QByteArray& bytes) {
    if (!bytes.startsWith("MThd") || bytes.size() < 14)
        notThere("MIDI header chunk");
    // The header's own length field is followed instead of assuming 6, which would put the track
    // at 14.
    const qsizetype at = 8 + bigEndian32(bytes, 4);
    if (bytes.mid(at, 4) != "MTrk")
        notThere("MIDI track right after its header");
    return at;
}

FirstHeader firstHeader(Format format, const QByteArray& bytes) {
    switch (format) {
    case Format::Mpeg:
        return mpegHeader(bytes);
    case Format::Wav: {
        const qsizetype samples = riffChunk(bytes, "data") + 8;
        return {samples / 2, samples};
    }
    case Format::Wma: {
        // Reads the low half of the 64-bit size, which is enough for a header below 4 GB.
        const qsizetype end = littleEndian32(bytes, asfHeaderSizeField(bytes));
        return {end / 2, end};
    }
    case Format::Midi:
        // A cut at 7 leaves three of the four bytes of the MThd length field.
        return {7, midiFirstTrack(bytes) + 8};
    }
    notThere("known format");
}

} // namespace brokenmedia
