/*
 * Forwards playback calls to the engine object and converts its state number, volume and stream
 * figures on the way. Commands and most queries go through engine(), which throws while no engine
 * exists. state(), joinsHeard(), nextFailed() and heardSamples() test the pointer themselves and
 * give a neutral answer instead, so they can be called before the companion is bound.
 */
#include "companion/PlaybackEngine.h"

#include "companion/Companion.h"
#include "companion/FailurePolicy.h"

#include <algorithm>

namespace {
// The engine reports 1 while playing and 2 while paused; anything else is neither (stopped,
// ended or nothing loaded).
PlayState playStateOf(const clsMCI& engine) {
    switch (engine.Playstate()) {
    case 1:
        return PlayState::Playing;
    case 2:
        return PlayState::Paused;
    default:
        return PlayState::Stopped;
    }
}
} // namespace

// Keeps a reference to the owning pointer, not to the engine in it, so an engine created later is
// seen at the next call. The pointer must outlive this object.
PlaybackEngine::PlaybackEngine(const std::unique_ptr<clsMCI>& engine) : engine_(engine) {}

clsMCI& PlaybackEngine::engine() const {
    return need(engine_);
}

PlayState PlaybackEngine::state() const {
    return engine_ ? playStateOf(*engine_) : PlayState::Stopped;
}

QString PlaybackEngine::fileName() const {
    return engine().FileName();
}

void PlaybackEngine::open(const QString& path) {
    clsMCI& mci = engine();
    // Copied before the new name replaces it, so the handler below can put it back if Play()
    // fails; the caller still gets the error.
    const QString held = mci.FileName();
    mci.setFileName(path);
    try {
        mci.Play();
    } catch (const CompanionError&) {
        mci.setFileName(held);
        throw;
    }
}

void PlaybackEngine::play() {
    engine().Play();
}

void PlaybackEngine::pause() {
    engine().Pause();
}

void PlaybackEngine::stop() {
    engine().StopT();
}

long PlaybackEngine::duration() const {
    return engine().duration();
}

long PlaybackEngine::position() const {
    return engine().CurrentPosition();
}

void PlaybackEngine::seek(long second) {
    engine().setCurrentPosition(second);
}

bool PlaybackEngine::ended() const {
    return engine().EndOfStream();
}

void PlaybackEngine::setVolume(int percent) {
    // Clamping comes before the narrowing cast, so 70000 becomes 100 instead of wrapping to 4464.
    engine().setVolume(static_cast<int16_t>(std::clamp(percent, 0, 100)));
}

void PlaybackEngine::setBalance(long balance) {
    engine().setBalance(balance);
}

void PlaybackEngine::setMute(bool mute) {
    engine().setMute(mute);
}

StreamFacts PlaybackEngine::streamFacts() const {
    const clsMCI& mci = engine();
    return {mci.StreamBitrate(), mci.StreamFrequency(), mci.StreamChannels()};
}

void PlaybackEngine::setNext(const QString& path) {
    engine().setNextFileName(path);
}

long PlaybackEngine::joinsHeard() const {
    return engine_ ? engine_->JoinsHeard() : 0;
}

bool PlaybackEngine::nextFailed() const {
    return engine_ && engine_->NextFailed();
}

int PlaybackEngine::heardSamples(std::span<float> stereo) const {
    return engine_ ? engine_->HeardSamples(stereo) : 0;
}

void PlaybackEngine::setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb) {
    engine().setEqualizer(on, preampDb, bandsDb);
}
