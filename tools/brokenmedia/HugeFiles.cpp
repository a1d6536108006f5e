/*
 * Grows small heads to 2^30 = 1073741824 bytes through addGrownFile(), which extends the file
 * instead of writing the zeros. A base file must be smaller than that, or growing it would cut it.
 */
#include "Corpus.h"

namespace brokenmedia {

void writeHugeFiles(CorpusFolder& folder, const BaseFiles& bases) {
    constexpr qint64 gigabyte = qint64{1} << 30;
    const auto padded = [&](const BaseFile& base, Kind kind) {
        folder.addGrownFile(base.stem + QStringLiteral("-padded-to-1gb.") + base.suffix, kind,
                            base.bytes, gigabyte,
                            base.what + QStringLiteral(", then zero bytes up to 1 GB"));
    };
    padded(bases.midi, Kind::Oversized);
    padded(bases.cbrMp3, Kind::Damaged);
    folder.addGrownFile(QStringLiteral("zero-1gb.mp3"), Kind::NotAudio, {}, gigabyte,
                        QStringLiteral("1 GB of zero bytes named .mp3"));
}

} // namespace brokenmedia
