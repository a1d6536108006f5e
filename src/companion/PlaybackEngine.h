// The audio engine as the rest of the program speaks to it. The companion's engine object
// answers in its own forms (a state number, 0 for "nothing loaded", 16-bit volumes); this
// face turns them into the program's: a PlayState, the stream's facts in one value, a volume
// percentage. The transport holds the one instance; nothing else reaches the engine.
// A failing engine call, or an engine not created yet, throws CompanionError as the engine's
// own calls do, so that callers keep their failure policy.
#pragma once

#include "companion/PlayState.h"

#include <QString>

#include <array>
#include <memory>
#include <span>

class clsMCI;

// What the engine's decoder reports of the loaded stream; 0 for what it cannot say.
struct StreamFacts {
    long kilobitsPerSecond = 0;
    long samplesPerSecond = 0;
    int channels = 0;
};

class PlaybackEngine {
public:
    // `engine` is the companion's slot, filled once the companion is bound.
    explicit PlaybackEngine(const std::unique_ptr<clsMCI>& engine);

    // The engine exists (the companion is bound).
    bool present() const { return engine_ != nullptr; }
    // Stopped as well before the engine exists.
    PlayState state() const;
    // The file the engine holds (the last one opened, also after a stop).
    QString fileName() const;
    // Opens `path` and plays it from its start. When the engine cannot open it, the engine
    // keeps the file it held (so that a paused file still resumes) and this throws.
    void open(const QString& path);
    // Plays the held file: a paused one resumes, any other starts from its beginning.
    void play();
    void pause();
    void stop();
    // Whole seconds; 0 while nothing is loaded.
    long duration() const;
    long position() const;
    void seek(long second);
    // The loaded stream has played to its end.
    bool ended() const;
    // 0 silent to 100 full.
    void setVolume(int percent);
    // -100 left, 0 centre, +100 right.
    void setBalance(long balance);
    void setMute(bool mute);
    StreamFacts streamFacts() const;
    // The file to go on with, without a gap, when the one playing ends; empty for none. A new
    // start, a stop and a seek drop it. After a heard join, fileName(), duration(), position()
    // (from 0), streamFacts() and ended() speak of the file joined.
    void setNext(const QString& path);
    // Joins heard since the last start; 0 before the engine exists.
    long joinsHeard() const;
    // The next file named last could not be opened; false before the engine exists.
    bool nextFailed() const;
    // The equalizer: on or off, the preamp and the ten bands (60 Hz first) in dB.
    void setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb);
    // The newest stereo.size() / 2 frames heard, interleaved, oldest first; returns their rate
    // in hertz, or 0 when nothing has played (or the engine does not exist yet).
    int heardSamples(std::span<float> stereo) const;

private:
    clsMCI& engine() const;

    const std::unique_ptr<clsMCI>& engine_;
};
