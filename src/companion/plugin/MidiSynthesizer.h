// A FluidSynth synthesizer with its settings and the General MIDI SoundFont loaded, and the
// few of them kept for the next MIDI file: FluidSynth keeps a little memory for good each time
// a synthesizer is made, and loading the SoundFont again takes time.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

class MidiSynthesizer {
public:
    // Throws CompanionError when the synthesizer cannot start or none of the SoundFonts loads.
    MidiSynthesizer(int outputRate, std::vector<std::string> soundFonts);
    ~MidiSynthesizer();
    MidiSynthesizer(const MidiSynthesizer&) = delete;
    MidiSynthesizer& operator=(const MidiSynthesizer&) = delete;

    _fluid_synth_t* get() const { return synth_.get(); }
    bool suits(int outputRate, const std::vector<std::string>& soundFonts) const {
        return outputRate == outputRate_ && soundFonts == soundFonts_;
    }
    // Silences every voice and returns every channel to its power-on state.
    void reset();

    // An idle synthesizer that suits, or a new one.
    static std::unique_ptr<MidiSynthesizer> take(int outputRate,
                                                 const std::vector<std::string>& soundFonts);
    // Keeps `synthesizer` for a later take, reset; beyond a few it is freed.
    static void giveBack(std::unique_ptr<MidiSynthesizer> synthesizer);

private:
    struct Deleters {
        void operator()(_fluid_hashtable_t* p) const;
        void operator()(_fluid_synth_t* p) const;
    };
    int outputRate_;
    std::vector<std::string> soundFonts_;
    std::unique_ptr<_fluid_hashtable_t, Deleters> settings_;
    std::unique_ptr<_fluid_synth_t, Deleters> synth_;
};
