/*
 * Derives a family of test files from one valid base file: the untouched copy, four cuts, a
 * zero-filled twin and one with a random body. firstHeader() supplies the two header offsets, and
 * the other lengths come from the file's size. Each result goes through CorpusFolder::addFile(),
 * which writes it and records it for the manifest.
 */
#include "ByteEdits.h"
#include "Corpus.h"

namespace brokenmedia {
namespace {

// Any fixed number: the corpus is the same on every run.
constexpr std::uint32_t randomSeed = 20240611;

QString nameOf(const BaseFile& base, const char* damage) {
    return base.stem + u'-' + QLatin1String(damage) + u'.' + base.suffix;
}

} // namespace

void writeDamagedCopies(CorpusFolder& folder, const BaseFile& base) {
    const QByteArray& bytes = base.bytes;
    const FirstHeader header = firstHeader(base.format, bytes);
    // Keeps the first `length` bytes. For an 84-byte MIDI file whose first track chunk begins at
    // 14, the four cuts are 7, 22, 42 and 83 bytes long.
    const auto cut = [&](const char* damage, qsizetype length, const QString& where) {
        folder.addFile(nameOf(base, damage), Kind::Damaged, bytes.left(length),
                       QStringLiteral("%1 cut %2 (%3 of %4 bytes)")
                           .arg(base.what, where)
                           .arg(length)
                           .arg(bytes.size()));
    };
    folder.addFile(nameOf(base, "intact"), Kind::Intact, bytes,
                   base.what + QStringLiteral(" as generated"));
    cut("cut-inside-header", header.inside, QStringLiteral("inside its first header"));
    cut("cut-after-header", header.end, QStringLiteral("right after its first header"));
    cut("cut-mid-stream", bytes.size() / 2, QStringLiteral("in the middle"));
    cut("cut-one-byte-short", bytes.size() - 1, QStringLiteral("one byte short"));
    folder.addFile(
        nameOf(base, "all-zero"), Kind::Damaged, allZero(bytes.size()),
        QStringLiteral("%1 bytes of zero named like %2").arg(bytes.size()).arg(base.what));
    // The header stays whole so that a reader recognises the format before it meets the noise;
    // with that 84-byte file, 22 bytes stay and 62 are random.
    folder.addFile(nameOf(base, "random-behind-header"), Kind::Damaged,
                   randomBehind(bytes, header.end, randomSeed),
                   QStringLiteral("%1: its first header, then %2 random bytes")
                       .arg(base.what)
                       .arg(bytes.size() - header.end));
}

void writeEmptyFiles(CorpusFolder& folder) {
    for (const char* suffix : {"mp3", "wav", "wma", "mid"})
        folder.addFile(QStringLiteral("empty.") + QLatin1String(suffix), Kind::Empty, {},
                       QStringLiteral("zero bytes"));
}

} // namespace brokenmedia
