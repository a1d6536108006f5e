/*
 * Adds files whose name promises something other than what a reader finds: audio of another
 * format, text, pipes, folders and a file without read permission. The contents come from the
 * valid base files where audio is needed, so the name or the permission is the only thing wrong
 * with them.
 */
#include "Corpus.h"

namespace brokenmedia {

void writeOddNames(CorpusFolder& folder, const BaseFiles& bases) {
    // The stem still tells the true format: the WAV becomes wav-named.mp3.
    const auto misnamed = [&](const BaseFile& base, const char* suffix) {
        folder.addFile(base.stem + QStringLiteral("-named.") + QLatin1String(suffix),
                       Kind::Misnamed, base.bytes,
                       base.what + QStringLiteral(" named .") + QLatin1String(suffix));
    };
    misnamed(bases.wav, "mp3");
    misnamed(bases.midi, "wma");
    misnamed(bases.cbrMp3, "mid");
    folder.addFile(QStringLiteral("text-named.mp3"), Kind::NotAudio,
                   "These are the words of a song, not its sound.\nLa la la.\n",
                   QStringLiteral("plain text named .mp3"));

    for (const char* suffix : {"mp3", "wav", "wma", "mid"}) {
        const QString name = QStringLiteral("song.") + QLatin1String(suffix);
        // Opening a pipe for reading normally blocks until a writer appears, so a reader that
        // opens it by name alone can hang.
        folder.addPipe(QStringLiteral("pipe-") + name,
                       QStringLiteral("a named pipe nobody writes to"));
        folder.addFolder(QStringLiteral("folder-") + name, QStringLiteral("an empty folder"));
    }
    folder.addUnreadableFile(QStringLiteral("unreadable.mp3"), bases.cbrMp3.bytes,
                             bases.cbrMp3.what + QStringLiteral(" with mode 000"));
}

} // namespace brokenmedia
