// The process's one audio device. SDL's audio subsystem is initialised once, the device is
// opened once at its own rate and format and stays open; every player attaches a voice
// that the device callback mixes. With no usable device it falls back to SDL's "dummy"
// driver, so time still runs.
#pragma once

#include "OutputVoice.h"

#include <SDL.h>

#include <memory>
#include <mutex>
#include <vector>

class AudioOutput {
public:
    // The shared output, opened on first use. Throws CompanionError when not even the
    // dummy driver can be opened.
    static std::shared_ptr<AudioOutput> shared();

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    int sampleRate() const { return spec_.freq; }

    void attach(std::shared_ptr<OutputVoice> voice);
    void detach(const OutputVoice* voice);

private:
    AudioOutput();
    bool open();
    static void callback(void* self, Uint8* stream, int bytes);
    void fill(Uint8* stream, int bytes);

    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::mutex voicesMutex_;
    std::vector<std::shared_ptr<OutputVoice>> voices_;
    std::vector<float> mix_; // output thread only
};
