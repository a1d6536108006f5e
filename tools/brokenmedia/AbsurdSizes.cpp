/*
 * Adds damaged media files to a corpus, each a copy of a base file with one header field
 * overwritten and its length unchanged. writeAbsurdSizes hands the bases to one function per
 * format. These locate the field, by fixed offset or by a lookup in the bytes, and pass addEdited
 * a lambda that overwrites it. If the field does not fit, the put function throws before that file
 * is added, and nothing here catches it.
 */
#include "ByteEdits.h"
#include "Corpus.h"

#include <cstdint>

namespace brokenmedia {
namespace {

constexpr std::uint32_t all32 = 0xFFFFFFFF;
// What a size "past the end" claims beyond the bytes that are there.
constexpr qsizetype beyondEnd = 1 << 20;

// A copy of the base with one field overwritten.
template <class Edit>
void addEdited(CorpusFolder& folder, const BaseFile& base, const char* edit, const QString& what,
               Edit&& apply) {
    // The edit works on its own copy, so the next edit of the same base starts from unedited
    // bytes.
    QByteArray bytes = base.bytes;
    // Runs before addEdited returns, which is why the callers' lambdas may capture their locals by
    // reference.
    apply(bytes);
    folder.addFile(base.stem + u'-' + QLatin1String(edit) + u'.' + base.suffix, Kind::Damaged,
                   bytes, base.what + QStringLiteral(": ") + what);
}

void writeMpegSizes(CorpusFolder& folder, const BaseFiles& bases) {
    // 0x0FFFFFFF is the largest value 28 bits hold, so all four size bytes become 0x7F.
    addEdited(folder, bases.id3Mp3, "tag-claims-256mb",
              QStringLiteral("its ID3v2 tag claims 256 MB"),
              [](QByteArray& bytes) { putSyncsafe(bytes, 6, 0x0FFFFFFF); });
    addEdited(folder, bases.xingMp3, "claims-4g-frames",
              QStringLiteral("its Xing header counts 0xFFFFFFFF frames"),
              [](QByteArray& bytes) { putBigEndian(bytes, xingFrameCountField(bytes), all32, 4); });
}

void writeWavSizes(CorpusFolder& folder, const BaseFile& wav) {
    const qsizetype data = riffChunk(wav.bytes, "data");
    // The 8 bytes are the chunk's id and size field. With the chunk at 36 in a file of 1044 bytes,
    // 1000 remain; anything after the samples would count too.
    const qsizetype samples = wav.bytes.size() - data - 8;
    addEdited(folder, wav, "riff-past-end",
              QStringLiteral("its RIFF size reaches 1 MB past the end"),
              [](QByteArray& bytes) { putLittleEndian(bytes, 4, bytes.size() + beyondEnd, 4); });
    addEdited(folder, wav, "riff-ffffffff", QStringLiteral("its RIFF size is 0xFFFFFFFF"),
              [](QByteArray& bytes) { putLittleEndian(bytes, 4, all32, 4); });
    addEdited(folder, wav, "data-past-end",
              QStringLiteral("its data chunk size reaches 1 MB past the end"),
              [&](QByteArray& bytes) { putLittleEndian(bytes, data + 4, samples + beyondEnd, 4); });
    addEdited(folder, wav, "data-ffffffff", QStringLiteral("its data chunk size is 0xFFFFFFFF"),
              [&](QByteArray& bytes) { putLittleEndian(bytes, data + 4, all32, 4); });
}

void writeWmaSizes(CorpusFolder& folder, const BaseFile& wma) {
    const qsizetype field = asfHeaderSizeField(wma.bytes);
    // An ASF object's size counts from its own first byte, and the header object opens the file,
    // so the file size plus beyondEnd ends exactly 1 MB too far. The field is 8 bytes wide.
    addEdited(
        folder, wma, "header-past-end",
        QStringLiteral("its ASF header object reaches 1 MB past the end"),
        [&](QByteArray& bytes) { putLittleEndian(bytes, field, bytes.size() + beyondEnd, 8); });
    addEdited(folder, wma, "header-all-ones",
              QStringLiteral("its ASF header object size is 0xFFFFFFFFFFFFFFFF"),
              [&](QByteArray& bytes) { putLittleEndian(bytes, field, UINT64_MAX, 8); });
}

void writeMidiSizes(CorpusFolder& folder, const BaseFile& midi) {
    const qsizetype track = midiFirstTrack(midi.bytes);
    addEdited(folder, midi, "track-past-end",
              QStringLiteral("its first track's length reaches 1 MB past the end"),
              [&](QByteArray& bytes) {
                  // A track's length leaves out its own 8-byte chunk header. With the track at 14
                  // in a file of 100 bytes, 78 bytes are there and the field gets 78 + 1048576 =
                  // 1048654.
                  putBigEndian(bytes, track + 4, bytes.size() - track - 8 + beyondEnd, 4);
              });
    addEdited(folder, midi, "track-ffffffff",
              QStringLiteral("its first track's length is 0xFFFFFFFF"),
              [&](QByteArray& bytes) { putBigEndian(bytes, track + 4, all32, 4); });
    addEdited(folder, midi, "header-ffffffff",
              QStringLiteral("its header chunk's length is 0xFFFFFFFF"),
              [](QByteArray& bytes) { putBigEndian(bytes, 4, all32, 4); });
    // Track count and division are 2-byte fields at 10 and 12, behind the 8-byte chunk header and
    // the 2-byte format.
    addEdited(folder, midi, "65535-tracks", QStringLiteral("its header claims 65535 tracks"),
              [](QByteArray& bytes) { putBigEndian(bytes, 10, 0xFFFF, 2); });
    addEdited(folder, midi, "division-0", QStringLiteral("its header's division is 0"),
              [](QByteArray& bytes) { putBigEndian(bytes, 12, 0, 2); });
}

} // namespace

void writeAbsurdSizes(CorpusFolder& folder, const BaseFiles& bases) {
    writeMpegSizes(folder, bases);
    writeWavSizes(folder, bases.wav);
    writeWmaSizes(folder, bases.wma);
    writeMidiSizes(folder, bases.midi);
}

} // namespace brokenmedia
