#include "AudioEngine.h"

#include "FfmpegDecoder.h"
#include "MidiDecoder.h"
#include "MidiLength.h"
#include "PluginObjects.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

enum Playstates { Stopped = 0, Playing = 1, Paused = 2 };

// Loudness follows roughly the cube of the amplitude, so a cubic law makes equal steps of
// the volume sound like equal steps.
float amplitudeFor(int volume) {
    const double fraction = std::clamp(volume, 0, 100) / 100.0;
    return static_cast<float>(fraction * fraction * fraction);
}

std::vector<std::uint8_t> readAll(QFile& file) {
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

// Opens `path` with the decoder its content calls for, whatever its extension says.
std::unique_ptr<SampleSource> openSource(const QString& path, int outputRate) {
    std::error_code error;
    const std::filesystem::path where(QFile::encodeName(path).toStdString());
    const auto status = std::filesystem::status(where, error);
    if (!std::filesystem::exists(status))
        throw CompanionError(QStringLiteral("File not found: %1").arg(path));
    // Folders, pipes and devices are refused before anything reads them: a pipe would block.
    if (!std::filesystem::is_regular_file(status))
        throw CompanionError(QStringLiteral("Not a file: %1").arg(path));
    if (std::filesystem::file_size(where, error) == 0)
        throw CompanionError(QStringLiteral("The file is empty: %1").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CompanionError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray magic = file.peek(4);
    const auto* head = reinterpret_cast<const std::uint8_t*>(magic.constData());
    if (MidiTimeline::looksLikeMidi({head, static_cast<std::size_t>(magic.size())})) {
        // The whole file is held in memory, twice while the synthesizer loads it.
        if (file.size() > largestMidiFile)
            throw CompanionError(QStringLiteral("Too large for a MIDI file: %1").arg(path));
        std::vector<std::uint8_t> bytes = readAll(file);
        auto timeline = MidiTimeline::parse(bytes);
        if (!timeline)
            throw CompanionError(QStringLiteral("Not a readable MIDI file: %1").arg(path));
        return std::make_unique<MidiDecoder>(std::move(bytes), std::move(*timeline), outputRate,
                                             MidiDecoder::systemSoundFonts());
    }
    file.close();
    return std::make_unique<FfmpegDecoder>(QFile::encodeName(path).toStdString(), outputRate);
}

} // namespace

AudioEngine::~AudioEngine() = default;

void AudioEngine::Play() {
    if (playback_ && playback_->paused() && playingName_ == fileName_) {
        playback_->setPaused(false);
        return;
    }
    if (fileName_.isEmpty())
        throw CompanionError(QStringLiteral("No file to play"));
    if (!output_)
        output_ = AudioOutput::shared();
    // A file that cannot be opened leaves what plays (or has just ended) as it is, as a
    // missing file does.
    std::unique_ptr<SampleSource> source = openSource(fileName_, output_->sampleRate());
    playback_.reset();
    playingName_.clear();
    playback_ = std::make_unique<Playback>(std::move(source), output_);
    playingName_ = fileName_;
    applyGains();
}

void AudioEngine::Pause() {
    if (Playstate() == Playing)
        playback_->setPaused(true);
}

void AudioEngine::StopT() {
    playback_.reset();
    playingName_.clear();
}

int AudioEngine::Playstate() const {
    if (!playback_)
        return Stopped;
    if (playback_->paused())
        return Paused;
    return playback_->ended() ? Stopped : Playing;
}

long AudioEngine::duration() const {
    return playback_ ? std::lround(playback_->durationSeconds()) : 0;
}

long AudioEngine::CurrentPosition() const {
    return playback_ ? static_cast<long>(std::floor(playback_->positionSeconds())) : 0;
}

void AudioEngine::setCurrentPosition(long seconds) {
    if (playback_)
        playback_->seek(static_cast<double>(std::max(seconds, 0L)));
}

bool AudioEngine::EndOfStream() const {
    return playback_ && playback_->ended();
}

long AudioEngine::StreamBitrate() const {
    return playback_ ? playback_->facts().kilobitsPerSecond : 0;
}

long AudioEngine::StreamFrequency() const {
    return playback_ ? playback_->facts().samplesPerSecond : 0;
}

int AudioEngine::StreamChannels() const {
    return playback_ ? playback_->facts().channels : 0;
}

void AudioEngine::setVolume(int16_t volume) {
    volume_ = std::clamp<int16_t>(volume, 0, 100);
    applyGains();
}

void AudioEngine::setBalance(long balance) {
    balance_ = std::clamp(balance, -100L, 100L);
    applyGains();
}

void AudioEngine::setMute(bool mute) {
    mute_ = mute;
    applyGains();
}

void AudioEngine::applyGains() {
    if (!playback_)
        return;
    const float level = mute_ ? 0.0F : amplitudeFor(volume_);
    // Balance turns the other channel down; the favoured one stays at the volume.
    const float left = level * static_cast<float>(balance_ > 0 ? 1.0 - balance_ / 100.0 : 1.0);
    const float right = level * static_cast<float>(balance_ < 0 ? 1.0 + balance_ / 100.0 : 1.0);
    playback_->setGains(left, right);
}

std::unique_ptr<clsMCI> makeMCI() {
    return std::make_unique<AudioEngine>();
}
