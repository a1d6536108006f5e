#include "AudioOutput.h"

#include "companion/Companion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Used when the driver cannot tell its preferred rate (dummy, disk).
constexpr int fallbackRate = 48000;

bool formatWeWrite(SDL_AudioFormat format) {
    return format == AUDIO_F32SYS || format == AUDIO_S16SYS || format == AUDIO_S32SYS;
}

template <typename Sample>
void convert(const float* mix, std::size_t count, Uint8* out, float scale) {
    for (std::size_t i = 0; i < count; ++i) {
        const float clipped = std::clamp(mix[i], -1.0F, 1.0F);
        const auto value = static_cast<Sample>(std::lrint(clipped * scale));
        std::memcpy(out + i * sizeof(Sample), &value, sizeof(Sample));
    }
}

} // namespace

std::shared_ptr<AudioOutput> AudioOutput::shared() {
    // Started once per process; players keep their own reference, so the device outlives
    // every player whatever order the process tears them down in.
    static const std::shared_ptr<AudioOutput> output{new AudioOutput()};
    if (!output->subsystemUp_)
        throw CompanionError(QStringLiteral("No audio output could be opened"));
    return output;
}

AudioOutput::AudioOutput() {
    // Initialising the audio subsystem is reference-counted by SDL, so this neither
    // disturbs nor depends on anybody else in the process using SDL. SDL must not take
    // SIGINT and SIGTERM from the program, which has its own exit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!startSubsystem())
        fallBackToDummy();
    equalizer_ = std::make_unique<EqualizerStage>(rate_);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (subsystemUp_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::startSubsystem() {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemUp_)
        return false;
    SDL_AudioSpec preferred{};
    const bool known = SDL_GetDefaultAudioInfo(nullptr, &preferred, 0) == 0 && preferred.freq > 0;
    rate_ = known ? preferred.freq : fallbackRate;
    return true;
}

void AudioOutput::fallBackToDummy() {
    std::fprintf(stderr,
                 "Olvex_v1: no usable audio device (%s); playing silently through the dummy "
                 "audio driver\n",
                 SDL_GetError());
    fellBack_ = true;
    if (subsystemUp_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rate_ == 0)
        rate_ = fallbackRate; // the dummy driver takes any rate
}

void AudioOutput::openDevice() {
    if (device_ != 0 || (subsystemUp_ && open()))
        return;
    if (!fellBack_) {
        fallBackToDummy();
        if (subsystemUp_ && open())
            return;
    }
    throw CompanionError(QStringLiteral("No audio output could be opened"));
}

bool AudioOutput::open() {
    SDL_AudioSpec preferred{};
    const bool known = SDL_GetDefaultAudioInfo(nullptr, &preferred, 0) == 0 && preferred.freq > 0;

    SDL_AudioSpec wanted{};
    // The decoders already resample to this rate; should the device run at another, SDL
    // converts.
    wanted.freq = rate_;
    wanted.format = known && formatWeWrite(preferred.format) ? preferred.format : AUDIO_F32SYS;
    wanted.channels = 2; // SDL maps stereo onto whatever the device has
    wanted.samples = 2048;
    wanted.callback = &AudioOutput::callback;
    wanted.userdata = this;

    const int changes = SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, changes);
    if (device_ != 0 && !formatWeWrite(spec_.format)) {
        // A format we do not write ourselves: let SDL convert from float.
        SDL_CloseAudioDevice(device_);
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_,
                                      changes & ~SDL_AUDIO_ALLOW_FORMAT_CHANGE);
    }
    if (device_ == 0)
        return false;
    mix_.assign(static_cast<std::size_t>(spec_.samples) * 2, 0.0F);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::attach(std::shared_ptr<OutputVoice> voice) {
    const OutputVoice* attached = voice.get();
    {
        const std::lock_guard lock(voicesMutex_);
        voices_.push_back(std::move(voice));
    }
    const std::lock_guard lock(deviceMutex_);
    try {
        openDevice();
    } catch (...) {
        detach(attached);
        throw;
    }
}

void AudioOutput::threadEnds() {
    SDL_TLSCleanup();
}

void AudioOutput::detach(const OutputVoice* voice) {
    const std::lock_guard lock(voicesMutex_);
    std::erase_if(voices_, [voice](const auto& attached) { return attached.get() == voice; });
}

void AudioOutput::setEqualizer(bool on, double preampDb, const EqualizerStage::Gains& bandsDb) {
    equalizer_->set(on, preampDb, bandsDb);
}

void AudioOutput::callback(void* self, Uint8* stream, int bytes) {
    static_cast<AudioOutput*>(self)->fill(stream, bytes);
}

void AudioOutput::fill(Uint8* stream, int bytes) {
    const auto sampleBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec_.format) / 8);
    const std::size_t blockSamples = std::min(mix_.size(), OutputVoice::maxBlockFrames * 2);
    std::size_t samples = static_cast<std::size_t>(bytes) / sampleBytes;
    const std::lock_guard lock(voicesMutex_);
    while (samples > 0) {
        const std::size_t count = std::min(samples, blockSamples);
        const std::span<float> block(mix_.data(), count);
        std::fill(block.begin(), block.end(), 0.0F);
        for (const auto& voice : voices_)
            voice->mixInto(block);
        equalizer_->process(block);
        tap_.write(block);
        if (spec_.format == AUDIO_F32SYS)
            std::memcpy(stream, mix_.data(), count * sizeof(float));
        else if (spec_.format == AUDIO_S16SYS)
            convert<std::int16_t>(mix_.data(), count, stream, 32767.0F);
        else
            convert<std::int32_t>(mix_.data(), count, stream, 2147483520.0F);
        stream += count * sampleBytes;
        samples -= count;
    }
}
