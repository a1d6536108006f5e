/*
 * Turns a path into a decoder in three stages: the path must lead to a regular file with content,
 * the file must open, and its first four bytes then choose the decoder. MIDI content is read and
 * parsed here, while anything else goes by name to FfmpegDecoder. Each refusal made here is a
 * CompanionError whose text carries the path.
 */
#include "OpenSource.h"

#include "FfmpegDecoder.h"
#include "MidiDecoder.h"
#include "MidiLength.h"
#include "companion/Companion.h"

#include <QFile>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll(QFile& file) {
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

} // namespace

std::unique_ptr<SampleSource> openSource(const QString& path, int outputRate) {
    std::error_code error;
    const std::filesystem::path where(QFile::encodeName(path).toStdString());
    // With an error_code this overload does not throw, so a missing file reaches the check below
    // as a plain result.
    const auto status = std::filesystem::status(where, error);
    if (!std::filesystem::exists(status))
        throw CompanionError(QStringLiteral("File not found: %1").arg(path));
    // Folders, pipes and devices are refused before anything reads them: a pipe would block.
    if (!std::filesystem::is_regular_file(status))
        throw CompanionError(QStringLiteral("Not a file: %1").arg(path));
    // A size that cannot be read comes back as the largest value, not 0, so it passes this check.
    if (std::filesystem::file_size(where, error) == 0)
        throw CompanionError(QStringLiteral("The file is empty: %1").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CompanionError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Peeking leaves the read position at the start, so readAll() still gets the whole file; a
    // file shorter than four bytes gives a shorter span.
    const QByteArray magic = file.peek(4);
    const auto* head = reinterpret_cast<const std::uint8_t*>(magic.constData());
    if (MidiTimeline::looksLikeMidi({head, static_cast<std::size_t>(magic.size())})) {
        // The whole file is held in memory, twice while the synthesizer loads it.
        if (file.size() > largestMidiFile)
            throw CompanionError(QStringLiteral("Too large for a MIDI file: %1").arg(path));
        std::vector<std::uint8_t> bytes = readAll(file);
        // Parsed before the bytes are moved into the decoder.
        auto timeline = MidiTimeline::parse(bytes);
        if (!timeline)
            throw CompanionError(QStringLiteral("Not a readable MIDI file: %1").arg(path));
        return std::make_unique<MidiDecoder>(std::move(bytes), std::move(*timeline), outputRate,
                                             MidiDecoder::systemSoundFonts());
    }
    file.close();
    return std::make_unique<FfmpegDecoder>(QFile::encodeName(path).toStdString(), outputRate);
}
