/*
 * Turns the bytes of a Standard MIDI File into a map between ticks and seconds. Parsing walks the
 * chunks and hands each track to a reader that steps over its events, keeping just the tempo
 * changes and the latest end tick among the tracks. When the tracks are read, the collected tempos
 * become segments in tick order, and the two conversions search those segments, one by tick and
 * one by time. A chunk or event cut short gives no timeline at all, not a partial one.
 */
#include "MidiTimeline.h"

#include <algorithm>

namespace {

// Big-endian byte reader that never reads past its span.
class Reader {
public:
    // The span is only borrowed: the bytes must outlive the reader and whatever take hands out.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    // Fits up to four bytes; a failed read leaves the position where it was.
    std::optional<std::uint32_t> number(int size) {
        if (left() < static_cast<std::size_t>(size))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | bytes_[at_++];
        return value;
    }
    // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives (1 << 7) | 0x48 = 200.
    // A fourth byte that still has the high bit set is an error, so the value stays within 28
    // bits.
    std::optional<std::uint32_t> variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return std::nullopt;
            const std::uint8_t byte = bytes_[at_++];
            value = (value << 7) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0)
                return value;
        }
        return std::nullopt;
    }
    std::optional<std::span<const std::uint8_t>> take(std::size_t size) {
        // Comparing with what is left, not adding to the position, keeps a huge size from
        // overflowing.
        if (left() < size)
            return std::nullopt;
        const auto part = bytes_.subspan(at_, size);
        at_ += size;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

constexpr std::uint32_t defaultTempo = 500000; // µs per quarter note: 120 beats a minute

// Counts the data bytes after a status byte. Channel messages are told by their upper four bits,
// so 0xC5 counts as 0xC0 and takes one byte, 0x93 as 0x90 and takes two.
std::size_t dataBytes(std::uint8_t status) {
    if (status == 0xF2)
        return 2;
    if (status == 0xF1 || status == 0xF3)
        return 1;
    if (status >= 0xF0)
        return 0;
    const std::uint8_t kind = status & 0xF0U;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

} // namespace

bool MidiTimeline::looksLikeMidi(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'M' && bytes[1] == 'T' && bytes[2] == 'h' &&
           bytes[3] == 'd';
}

std::optional<MidiTimeline> MidiTimeline::parse(std::span<const std::uint8_t> bytes) {
    if (!looksLikeMidi(bytes))
        return std::nullopt;
    Reader file(bytes.subspan(4));
    const auto headerSize = file.number(4);
    if (!headerSize || *headerSize < 6)
        return std::nullopt;
    // Takes the size the header states, so extra fields in a longer header are skipped and the
    // next read starts at a chunk.
    const auto header = file.take(*headerSize);
    if (!header)
        return std::nullopt;
    Reader fields(*header);
    fields.number(2); // format: all three are timed alike
    const auto tracks = fields.number(2);
    const auto division = fields.number(2);
    if (!tracks || *tracks == 0 || !division || *division == 0)
        return std::nullopt;

    MidiTimeline timeline;
    timeline.division_ = static_cast<std::uint16_t>(*division);
    std::uint32_t found = 0;
    while (found < *tracks && !file.atEnd()) {
        const auto id = file.number(4);
        const auto size = file.number(4);
        if (!id || !size)
            return std::nullopt;
        const auto chunk = file.take(*size);
        if (!chunk)
            return std::nullopt;
        if (*id != 0x4D54726BU) // "MTrk"; other chunks are skipped
            continue;
        if (!timeline.readTrack(*chunk))
            return std::nullopt;
        ++found;
    }
    // The synthesizer plays nothing of a file that has fewer tracks than its header counts.
    if (found < *tracks)
        return std::nullopt;
    // Must wait until the last track is read, since any track may hold tempo changes; the
    // collected events are not needed afterwards.
    timeline.buildTempoMap(std::move(timeline.tempoEvents_));
    return timeline;
}

// Ticks start at 0 in each track and add up from the deltas. Events other than tempo and end of
// track are read only for their size, because one wrong size would misplace everything after it.
bool MidiTimeline::readTrack(std::span<const std::uint8_t> track) {
    Reader events(track);
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!events.atEnd()) {
        const auto delta = events.variable();
        const auto first = events.number(1);
        if (!delta || !first)
            return false;
        tick += *delta;
        auto status = static_cast<std::uint8_t>(*first);
        if (status == 0xFF) {
            const auto type = events.number(1);
            const auto size = events.variable();
            if (!type || !size)
                return false;
            const auto data = events.take(*size);
            if (!data)
                return false;
            // The tempo is three big-endian bytes: 07 A1 20 is 500000 µs. Zero is dropped, as it
            // would make a tick last no time and tickAt divide by zero.
            if (*type == 0x51 && data->size() == 3) {
                const std::uint32_t tempo = (std::uint32_t{(*data)[0]} << 16) |
                                            (std::uint32_t{(*data)[1]} << 8) | (*data)[2];
                if (tempo > 0)
                    tempoEvents_.emplace_back(tick, tempo);
            }
            if (*type == 0x2F)
                break;
        } else if (status == 0xF0 || status == 0xF7) {
            const auto size = events.variable();
            if (!size || !events.take(*size))
                return false;
        } else {
            std::size_t size = dataBytes(status);
            if (status < 0x80) { // running status: this byte was the first data byte
                if (running == 0)
                    return false;
                // One data byte is already read, so one fewer remains: after 90 3C 64, an event
                // starting with 3E takes one more byte.
                size = dataBytes(running) - 1;
                status = running;
            }
            // Only channel messages may be repeated by running status; system messages leave the
            // remembered one alone.
            if (status < 0xF0)
                running = status;
            if (!events.take(size))
                return false;
        }
    }
    // The longest track sets the end, and the delta before its end-of-track event counts.
    endTick_ = std::max(endTick_, tick);
    return true;
}

void MidiTimeline::buildTempoMap(std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos) {
    const bool smpte = (division_ & 0x8000U) != 0;
    // The upper byte is the negative frame rate: 0xE728 means 25 frames of 40 ticks, so 1000 ticks
    // a second. The minimum of 1 avoids a division by zero.
    if (smpte) {
        // Frames a second times ticks a frame; the tempo plays no part.
        const int framesPerSecond = -static_cast<std::int8_t>(division_ >> 8);
        const int ticksPerFrame = division_ & 0xFF;
        const int ticksPerSecond = std::max(framesPerSecond * ticksPerFrame, 1);
        tempoMap_.push_back({0, 0.0, 1.0 / ticksPerSecond});
        return;
    }
    // Events arrive track by track, so they need sorting, or the unsigned tick difference below
    // would wrap. A stable sort keeps file order within one tick, where the last tempo wins.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const double quarter = division_;
    // The entry at tick 0 gives secondsAt a segment for every tick, even before the first tempo
    // change.
    tempoMap_.push_back({0, 0.0, defaultTempo / 1e6 / quarter});
    for (const auto& [tick, tempo] : tempos) {
        const TempoChange& last = tempoMap_.back();
        // With 480 ticks a quarter, a change at tick 960 after the default tempo starts at 960 ×
        // 0.5 / 480 = 1 second.
        const double seconds =
            last.seconds + static_cast<double>(tick - last.tick) * last.secondsPerTick;
        if (tick == last.tick)
            tempoMap_.back().secondsPerTick = tempo / 1e6 / quarter;
        else
            tempoMap_.push_back({tick, seconds, tempo / 1e6 / quarter});
    }
}

// Finds the last change at or before the tick and goes on from its time. If 1000000 µs applies
// from tick 960, at 1 second, tick 1440 lies at 1 + 480 / 480 = 2 seconds.
double MidiTimeline::secondsAt(std::uint64_t tick) const {
    const auto after =
        std::upper_bound(tempoMap_.begin(), tempoMap_.end(), tick,
                         [](std::uint64_t t, const TempoChange& c) { return t < c.tick; });
    const TempoChange& change = *std::prev(after);
    return change.seconds + static_cast<double>(tick - change.tick) * change.secondsPerTick;
}

// The inverse of secondsAt, searching by time and rounding to the nearest tick: in the same map
// 1.5 seconds gives 960 + 0.5 × 480 = 1200.
std::uint64_t MidiTimeline::tickAt(double seconds) const {
    const auto after =
        std::upper_bound(tempoMap_.begin(), tempoMap_.end(), seconds,
                         [](double s, const TempoChange& c) { return s < c.seconds; });
    const TempoChange& change = *std::prev(after);
    const double ticks = (std::max(seconds, 0.0) - change.seconds) / change.secondsPerTick;
    return change.tick + static_cast<std::uint64_t>(std::max(ticks, 0.0) + 0.5);
}
