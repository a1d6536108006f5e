#include "AudioEngine.h"

#include "OpenSource.h"
#include "PluginObjects.h"

#include <algorithm>
#include <cmath>

namespace {

enum Playstates { Stopped = 0, Playing = 1, Paused = 2 };

// Loudness follows roughly the cube of the amplitude, so a cubic law makes equal steps of
// the volume sound like equal steps.
float amplitudeFor(int volume) {
    const double fraction = std::clamp(volume, 0, 100) / 100.0;
    return static_cast<float>(fraction * fraction * fraction);
}

} // namespace

AudioEngine::~AudioEngine() = default;

QString AudioEngine::FileName() const {
    return playback_ && namedIsPlaying_ ? playback_->fileName() : fileName_;
}

void AudioEngine::setFileName(const QString& path) {
    fileName_ = path;
    // Naming the file being heard again (as a failed open does to restore it) follows it on.
    namedIsPlaying_ = playback_ && path == playback_->fileName();
}

void AudioEngine::Play() {
    if (playback_ && playback_->paused() && playback_->fileName() == FileName()) {
        playback_->setPaused(false);
        return;
    }
    const QString path = FileName();
    if (path.isEmpty())
        throw CompanionError(QStringLiteral("No file to play"));
    if (!output_) {
        output_ = AudioOutput::shared();
        applyEqualizer();
    }
    // A file that cannot be opened leaves what plays (or has just ended) as it is, as a
    // missing file does.
    std::unique_ptr<SampleSource> source = openSource(path, output_->sampleRate());
    playback_.reset();
    playback_ = std::make_unique<Playback>(std::move(source), path, output_);
    fileName_ = path;
    namedIsPlaying_ = true;
    applyGains();
}

void AudioEngine::Pause() {
    if (Playstate() == Playing)
        playback_->setPaused(true);
}

void AudioEngine::StopT() {
    fileName_ = FileName(); // the file last heard stays the one held
    playback_.reset();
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

void AudioEngine::setNextFileName(const QString& path) {
    if (playback_)
        playback_->setNext(path);
}

long AudioEngine::JoinsHeard() const {
    return playback_ ? playback_->joinsHeard() : 0;
}

bool AudioEngine::NextFailed() const {
    return playback_ && playback_->nextFailed();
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

void AudioEngine::setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb) {
    equalizer_ = EqualizerValues{on, preampDb, bandsDb};
    applyEqualizer();
}

void AudioEngine::applyEqualizer() {
    // The equalizer belongs to the shared output, so it spans every file and join.
    if (output_ && equalizer_)
        output_->setEqualizer(equalizer_->on, equalizer_->preampDb, equalizer_->bandsDb);
}

int AudioEngine::HeardSamples(std::span<float> stereo) const {
    if (!output_)
        return 0;
    output_->tap().read(stereo);
    return output_->sampleRate();
}

std::unique_ptr<clsMCI> makeMCI() {
    return std::make_unique<AudioEngine>();
}
