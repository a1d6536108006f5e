// The process's one audio device. SDL's audio subsystem is initialised once, the device is
// opened once at its own rate and format and stays open; every player attaches a voice
// that the device callback mixes. The device opens when the first voice is attached, which
// its player does once the voice holds sound: the device's first buffer then carries that
// sound instead of a buffer of silence ahead of it. With no usable device it falls back to
// SDL's "dummy" driver, so time still runs.
#pragma once

#include "EqualizerStage.h"
#include "OutputVoice.h"
#include "SoundTap.h"

#include <SDL.h>

#include <memory>
#include <mutex>
#include <vector>

class AudioOutput {
public:
    // The shared output. Throws CompanionError when not even the dummy driver starts.
    static std::shared_ptr<AudioOutput> shared();

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Fixed before the device opens, so that decoders can be set up ahead of it.
    int sampleRate() const { return rate_; }

    // Opens the device on the first call; throws CompanionError when it cannot be opened.
    // May be called from any thread.
    void attach(std::shared_ptr<OutputVoice> voice);
    void detach(const OutputVoice* voice);
    // What SDL keeps for a thread of ours that attached a voice (its error text): SDL frees
    // it only for threads of its own, so such a thread calls this as it ends.
    static void threadEnds();

    // The equalizer on everything the device plays, after each voice's volume and balance.
    // Any thread; never blocks the output.
    void setEqualizer(bool on, double preampDb, const EqualizerStage::Gains& bandsDb);

    // What the device was last given, after every stage: for a visualizer, any thread.
    const SoundTap& tap() const { return tap_; }

private:
    AudioOutput();
    bool startSubsystem();
    void fallBackToDummy();
    void openDevice();
    bool open();
    static void callback(void* self, Uint8* stream, int bytes);
    void fill(Uint8* stream, int bytes);

    bool subsystemUp_ = false;
    bool fellBack_ = false;
    int rate_ = 0;
    std::mutex deviceMutex_; // guards the opening of the device
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::mutex voicesMutex_;
    std::vector<std::shared_ptr<OutputVoice>> voices_;
    std::vector<float> mix_;                    // output thread only
    std::unique_ptr<EqualizerStage> equalizer_; // at the device's rate
    SoundTap tap_;
};
