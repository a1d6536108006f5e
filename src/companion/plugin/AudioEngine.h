// The companion's audio engine (Olvex_v1.clsMCI): plays one file at a time through the
// shared audio output, and goes on into the next file named without a gap. Every member
// returns at once except Play, which opens the file.
#pragma once

#include "Playback.h"
#include "companion/Companion.h"

#include <array>
#include <memory>
#include <optional>

class AudioEngine : public clsMCI {
public:
    AudioEngine() = default;
    ~AudioEngine() override;

    QString FileName() const override;
    void setFileName(const QString& path) override;
    void Play() override;
    void Pause() override;
    void StopT() override;
    int Playstate() const override;
    long duration() const override;
    long CurrentPosition() const override;
    void setCurrentPosition(long seconds) override;
    bool EndOfStream() const override;
    int16_t Volume() const override { return volume_; }
    void setVolume(int16_t volume) override;
    void setBalance(long balance) override;
    void setMute(bool mute) override;
    long StreamBitrate() const override;
    long StreamFrequency() const override;
    int StreamChannels() const override;
    void setNextFileName(const QString& path) override;
    long JoinsHeard() const override;
    bool NextFailed() const override;
    void setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb) override;
    int HeardSamples(std::span<float> stereo) const override;

private:
    void applyGains();
    void applyEqualizer();

    // What the equalizer was last set to, for an output that opens later.
    struct EqualizerValues {
        bool on = false;
        double preampDb = 0.0;
        std::array<double, 10> bandsDb{};
    };

    QString fileName_;
    // The named file is the one the playback started with: it follows the playback's joins.
    bool namedIsPlaying_ = false;
    int16_t volume_ = 100;
    long balance_ = 0;
    bool mute_ = false;
    std::optional<EqualizerValues> equalizer_;
    std::shared_ptr<AudioOutput> output_;
    std::unique_ptr<Playback> playback_;
};
