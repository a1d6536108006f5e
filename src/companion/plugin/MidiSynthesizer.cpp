/*
 * Creates FluidSynth synthesizers with a SoundFont loaded and keeps an idle one for the next file,
 * which saves loading the font again. take hands out a kept one that suits the rate and fonts, or
 * else builds a new one; giveBack resets it before it becomes idle. Ownership moves with the
 * pointer, so a synthesizer is either in use or in the pool, and a mutex guards the pool.
 */
#include "MidiSynthesizer.h"

#include "companion/Companion.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace {

void quietFluidSynth() {
    // FluidSynth logs every oddity of a file; the player reports failures itself.
    static std::once_flag quiet;
    // The log functions belong to the whole process, so setting them once is enough. Error
    // messages keep their handler.
    std::call_once(quiet, [] {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

// One is enough to go from file to file: the next takes it while the last gives its own back.
constexpr std::size_t keptIdle = 1;

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<MidiSynthesizer>> idle;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

} // namespace

void MidiSynthesizer::Deleters::operator()(_fluid_hashtable_t* p) const {
    delete_fluid_settings(p);
}
void MidiSynthesizer::Deleters::operator()(_fluid_synth_t* p) const {
    delete_fluid_synth(p);
}

MidiSynthesizer::MidiSynthesizer(int outputRate, std::vector<std::string> soundFonts)
    : outputRate_(outputRate), soundFonts_(std::move(soundFonts)) {
    quietFluidSynth();
    settings_.reset(new_fluid_settings());
    if (!settings_)
        throw CompanionError(QStringLiteral("Cannot start the MIDI synthesizer"));
    // The synthesizer is made from these settings, so they have to be in place before
    // new_fluid_synth.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", outputRate);
    // The player advances with the samples we render, not with the wall clock.
    fluid_settings_setstr(settings_.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_)
        throw CompanionError(QStringLiteral("Cannot start the MIDI synthesizer"));

    // Stops at the first font that loads, so the order of the list is the order of preference. The
    // error code keeps an unreadable path from throwing, so the next one is still tried.
    const bool loaded =
        std::any_of(soundFonts_.begin(), soundFonts_.end(), [this](const auto& path) {
            std::error_code error;
            return std::filesystem::is_regular_file(path, error) &&
                   fluid_is_soundfont(path.c_str()) &&
                   fluid_synth_sfload(synth_.get(), path.c_str(), 1) != FLUID_FAILED;
        });
    if (!loaded) {
        throw CompanionError(
            QStringLiteral("Cannot play MIDI files: no General MIDI SoundFont is installed (%1)")
                .arg(QString::fromStdString(soundFonts_.empty() ? std::string()
                                                                : soundFonts_.front())));
    }
}

MidiSynthesizer::~MidiSynthesizer() {
    // FluidSynth needs the settings to outlive the synthesizer.
    synth_.reset(); // before the settings it was made with
}

void MidiSynthesizer::reset() {
    // Channel -1 means every channel. This cuts sounding notes at once, and the system reset then
    // returns controllers and programs to their defaults; the SoundFont stays loaded.
    fluid_synth_all_sounds_off(synth_.get(), -1);
    fluid_synth_system_reset(synth_.get());
}

std::unique_ptr<MidiSynthesizer> MidiSynthesizer::take(int outputRate,
                                                       const std::vector<std::string>& soundFonts) {
    {
        Pool& kept = pool();
        const std::lock_guard lock(kept.mutex);
        const auto found = std::find_if(kept.idle.begin(), kept.idle.end(), [&](const auto& s) {
            return s->suits(outputRate, soundFonts);
        });
        if (found != kept.idle.end()) {
            // Moved out before the erase, which would otherwise destroy the synthesizer.
            std::unique_ptr<MidiSynthesizer> synthesizer = std::move(*found);
            kept.idle.erase(found);
            return synthesizer;
        }
    }
    // Built after the lock is released, so loading a SoundFont does not hold up other threads.
    return std::make_unique<MidiSynthesizer>(outputRate, soundFonts);
}

void MidiSynthesizer::giveBack(std::unique_ptr<MidiSynthesizer> synthesizer) {
    if (!synthesizer)
        return;
    // Needs no lock, as the synthesizer is not in the pool yet.
    synthesizer->reset();
    Pool& kept = pool();
    const std::lock_guard lock(kept.mutex);
    kept.idle.push_back(std::move(synthesizer));
    if (kept.idle.size() > keptIdle)
        kept.idle.erase(kept.idle.begin()); // the one idle longest
}
