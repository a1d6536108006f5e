#include "MidiDecoder.h"

#include "companion/Companion.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace {

// Past its last event a file still sounds while notes die away; stop at the latest this
// long after it even when the player does not report that it is done.
constexpr double tailSeconds = 1.0;

void quietFluidSynth() {
    // FluidSynth logs every oddity of a file; the player reports failures itself.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

} // namespace

void MidiDecoder::Deleters::operator()(_fluid_hashtable_t* p) const {
    delete_fluid_settings(p);
}
void MidiDecoder::Deleters::operator()(_fluid_synth_t* p) const {
    delete_fluid_synth(p);
}
void MidiDecoder::Deleters::operator()(_fluid_player_t* p) const {
    delete_fluid_player(p);
}

std::vector<std::string> MidiDecoder::systemSoundFonts() {
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
            "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

MidiDecoder::MidiDecoder(std::vector<std::uint8_t> bytes, MidiTimeline timeline, int outputRate,
                         const std::vector<std::string>& soundFonts)
    : bytes_(std::move(bytes)), timeline_(std::move(timeline)), outputRate_(outputRate) {
    quietFluidSynth();
    settings_.reset(new_fluid_settings());
    if (!settings_)
        throw CompanionError(QStringLiteral("Cannot start the MIDI synthesizer"));
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", outputRate);
    // The player advances with the samples we render, not with the wall clock.
    fluid_settings_setstr(settings_.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_)
        throw CompanionError(QStringLiteral("Cannot start the MIDI synthesizer"));

    const bool loaded = std::any_of(soundFonts.begin(), soundFonts.end(), [this](const auto& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error) && fluid_is_soundfont(path.c_str()) &&
               fluid_synth_sfload(synth_.get(), path.c_str(), 1) != FLUID_FAILED;
    });
    if (!loaded) {
        throw CompanionError(
            QStringLiteral("Cannot play MIDI files: no General MIDI SoundFont is installed (%1)")
                .arg(QString::fromStdString(soundFonts.empty() ? std::string()
                                                               : soundFonts.front())));
    }
    if (!startPlayer(0))
        throw CompanionError(QStringLiteral("The MIDI player cannot read this file"));
}

MidiDecoder::~MidiDecoder() {
    player_.reset(); // before the synth it drives
}

bool MidiDecoder::startPlayer(std::uint64_t tick) {
    player_.reset();
    fluid_synth_all_sounds_off(synth_.get(), -1);
    player_.reset(new_fluid_player(synth_.get()));
    if (!player_ || fluid_player_add_mem(player_.get(), bytes_.data(), bytes_.size()) != FLUID_OK)
        return false;
    // A seek is taken only before the player starts; it replays every event but the notes.
    if (tick > 0)
        fluid_player_seek(player_.get(),
                          static_cast<int>(std::min<std::uint64_t>(tick, INT32_MAX)));
    if (fluid_player_play(player_.get()) != FLUID_OK)
        return false;
    renderedFrames_ = 0;
    const double left = timeline_.durationSeconds() - timeline_.secondsAt(tick) + tailSeconds;
    lastFrame_ = static_cast<std::uint64_t>(std::max(left, 0.0) * outputRate_);
    return true;
}

std::size_t MidiDecoder::read(std::span<float> stereo) {
    if (!player_ || fluid_player_get_status(player_.get()) != FLUID_PLAYER_PLAYING ||
        renderedFrames_ >= lastFrame_)
        return 0;
    const auto frames =
        static_cast<int>(std::min<std::uint64_t>(stereo.size() / 2, lastFrame_ - renderedFrames_));
    std::fill(stereo.begin(), stereo.begin() + 2 * frames, 0.0F);
    if (fluid_synth_write_float(synth_.get(), frames, stereo.data(), 0, 2, stereo.data(), 1, 2) !=
        FLUID_OK)
        return 0;
    renderedFrames_ += static_cast<std::uint64_t>(frames);
    return static_cast<std::size_t>(frames);
}

double MidiDecoder::seek(double seconds) {
    const std::uint64_t tick = std::min(timeline_.tickAt(seconds), timeline_.endTick());
    if (!startPlayer(tick))
        player_.reset(); // reads as the end
    return timeline_.secondsAt(tick);
}
