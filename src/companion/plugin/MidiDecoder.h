// A Standard MIDI File rendered by FluidSynth with the system's General MIDI SoundFont.
#pragma once

#include "MidiSynthesizer.h"
#include "MidiTimeline.h"
#include "SampleSource.h"

#include <memory>
#include <string>
#include <vector>

struct _fluid_player_t;

class MidiDecoder : public SampleSource {
public:
    // Where the General MIDI SoundFont is looked for, in order.
    static std::vector<std::string> systemSoundFonts();

    // Throws CompanionError for a file that is not a complete SMF, or when none of the
    // SoundFonts can be loaded.
    MidiDecoder(std::vector<std::uint8_t> bytes, MidiTimeline timeline, int outputRate,
                const std::vector<std::string>& soundFonts);
    ~MidiDecoder() override;

    double durationSeconds() const override { return timeline_.durationSeconds(); }
    // The synthesizer renders stereo at the output's rate; a MIDI file has no bit rate.
    Facts facts() const override { return {0, outputRate_, 2}; }
    std::size_t read(std::span<float> stereo) override;
    double seek(double seconds) override;
    // A read renders one chunk of bounded length: there is nothing to cut short.
    void interrupt() override {}

private:
    bool startPlayer(std::uint64_t tick);

    struct Deleters {
        void operator()(_fluid_player_t* p) const;
    };
    std::vector<std::uint8_t> bytes_;
    MidiTimeline timeline_;
    int outputRate_;
    std::unique_ptr<MidiSynthesizer> synth_;
    std::unique_ptr<_fluid_player_t, Deleters> player_;
    std::uint64_t renderedFrames_ = 0; // since the last start or seek
    std::uint64_t lastFrame_ = 0;      // where the file ends, counted like renderedFrames_
};
