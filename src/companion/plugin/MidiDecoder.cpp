#include "MidiDecoder.h"

#include "companion/Companion.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace {

// Past its last event a file still sounds while notes die away; stop at the latest this
// long after it even when the player does not report that it is done.
constexpr double tailSeconds = 1.0;

} // namespace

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
    synth_ = MidiSynthesizer::take(outputRate, soundFonts);
    if (!startPlayer(0))
        throw CompanionError(QStringLiteral("The MIDI player cannot read this file"));
}

MidiDecoder::~MidiDecoder() {
    player_.reset(); // before the synth it drives
    MidiSynthesizer::giveBack(std::move(synth_));
}

bool MidiDecoder::startPlayer(std::uint64_t tick) {
    player_.reset();
    fluid_synth_all_sounds_off(synth_->get(), -1);
    player_.reset(new_fluid_player(synth_->get()));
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
    if (fluid_synth_write_float(synth_->get(), frames, stereo.data(), 0, 2, stereo.data(), 1, 2) !=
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
