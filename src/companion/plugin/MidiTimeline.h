// The timing of a Standard MIDI File: its tempo map and where its last event lies, so that
// ticks and seconds convert both ways (for the length and for seeking).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class MidiTimeline {
public:
    // Reads the header and every track; nullopt when the bytes are not a complete SMF.
    static std::optional<MidiTimeline> parse(std::span<const std::uint8_t> bytes);

    static bool looksLikeMidi(std::span<const std::uint8_t> bytes);

    double durationSeconds() const { return secondsAt(endTick_); }
    double secondsAt(std::uint64_t tick) const;
    std::uint64_t tickAt(double seconds) const;
    std::uint64_t endTick() const { return endTick_; }

private:
    struct TempoChange {
        std::uint64_t tick;
        double seconds;        // time at `tick`
        double secondsPerTick; // from `tick` on
    };
    MidiTimeline() = default;
    bool readTrack(std::span<const std::uint8_t> track);
    void buildTempoMap(std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos);

    std::uint16_t division_ = 0;
    std::uint64_t endTick_ = 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> tempoEvents_; // tick, µs per quarter
    std::vector<TempoChange> tempoMap_;
};
