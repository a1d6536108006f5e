/*
 * Works out how long a MIDI file plays from its events alone, without rendering any sound. Once
 * the header is accepted, the track chunks are each reduced to a last tick and a list of tempo
 * changes, which are then turned into seconds. SMPTE files use a fixed tick rate, format 2 adds
 * its tracks up, and the other formats share one merged tempo map. A damaged track counts as far
 * as it can be read, but a bad header or the lack of a track gives no result.
 */
#include "MidiLength.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// In force until the first tempo event: 120 quarter notes a minute.
constexpr uint32_t defaultTempo = 500000; // microseconds per quarter note

// A bounded cursor over big-endian data. Reading past the end yields 0 and sets a failure flag
// that stays set, so a caller can read several fields and check once. It keeps a reference to the
// array, which must outlive it.
class ByteReader {
public:
    ByteReader(const QByteArray& data, qsizetype begin, qsizetype end)
        : data_(data), pos_(begin), end_(end) {}

    bool atEnd() const { return pos_ >= end_; }
    bool has(qsizetype count) const { return count >= 0 && end_ - pos_ >= count; }
    uint8_t byte() { return has(1) ? uint8_t(data_[pos_++]) : (failed_ = true, 0); }
    uint8_t peek() const { return has(1) ? uint8_t(data_[pos_]) : 0; }
    uint32_t number(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | byte();
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    uint32_t varLength() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t next = byte();
            // The high bit says that another byte follows: 0x81 0x48 gives 1 * 128 + 72 = 200.
            value = value << 7 | (next & 0x7f);
            if ((next & 0x80) == 0)
                return value;
        }
        failed_ = true;
        return value;
    }
    void skip(uint32_t count) {
        if (!has(qsizetype(count)))
            failed_ = true;
        // After a failure the cursor goes to the end, so a bogus length cannot move it outside the
        // data.
        pos_ = failed_ ? end_ : pos_ + qsizetype(count);
    }
    bool failed() const { return failed_; }
    qsizetype pos() const { return pos_; }

private:
    const QByteArray& data_;
    qsizetype pos_;
    qsizetype end_;
    bool failed_ = false;
};

struct TrackScan {
    uint64_t endTick = 0;
    std::map<uint64_t, uint32_t> tempos; // tick -> microseconds per quarter note
};

// Walks one track's events; a truncated track counts up to where it breaks off.
TrackScan scanTrack(ByteReader events) {
    TrackScan scan;
    uint64_t tick = 0;
    uint8_t runningStatus = 0;
    while (!events.atEnd() && !events.failed()) {
        // Event times are stored as distances from the previous event, so they are summed.
        tick += events.varLength();
        uint8_t status = events.peek();
        // A byte below 0x80 is already the first data byte of an event that reuses the last
        // status. It is only peeked at, so that the skip below still counts it.
        if (status & 0x80)
            events.byte();
        else if (runningStatus != 0)
            status = runningStatus;
        else
            break;
        if (status == 0xff) {
            runningStatus = 0; // meta and system exclusive events cancel running status
            const uint8_t type = events.byte();
            const uint32_t length = events.varLength();
            // A tempo cut off by the end of the track is not recorded; it falls through to the
            // skip, which then fails and ends the scan.
            if (type == 0x51 && length == 3 && events.has(3))
                scan.tempos[tick] = events.number(3);
            else
                events.skip(length);
            // Leaves before endTick is updated, so a pause in front of the end mark does not
            // count: last note event at tick 960, mark at 1920, endTick 960.
            if (type == 0x2f)
                break;
        } else if (status == 0xf0 || status == 0xf7) {
            runningStatus = 0;
            events.skip(events.varLength());
        } else if (status >= 0x80 && status < 0xf0) {
            runningStatus = status;
            const uint8_t kind = status & 0xf0;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            events.skip(kind == 0xc0 || kind == 0xd0 ? 1 : 2);
        } else {
            break; // a system message that a file must not hold
        }
        if (!events.failed())
            scan.endTick = tick;
    }
    return scan;
}

// Adds up the stretches between tempo changes. With 480 ticks per quarter, 500000 up to tick 960
// and 250000 from there to 1920, that is 1.0 + 0.5 = 1.5 seconds.
double secondsAt(uint64_t endTick, const std::map<uint64_t, uint32_t>& tempos,
                 double ticksPerQuarter) {
    double seconds = 0;
    uint64_t tick = 0;
    uint32_t tempo = defaultTempo;
    for (const auto& [changeTick, newTempo] : tempos) {
        // The map is sorted by tick, so no later change matters either. Stopping here also keeps
        // the unsigned endTick - tick from wrapping around.
        if (changeTick >= endTick)
            break;
        seconds += double(changeTick - tick) * tempo / 1e6 / ticksPerQuarter;
        tick = changeTick;
        tempo = newTempo;
    }
    return seconds + double(endTick - tick) * tempo / 1e6 / ticksPerQuarter;
}

// The MIDI data inside a RIFF "RMID" file, or the data itself.
qsizetype standardMidiStart(const QByteArray& data) {
    if (data.startsWith("RIFF") && data.mid(8, 4) == "RMID") {
        const qsizetype chunk = data.indexOf("data", 12);
        // Steps over the chunk's name and its four-byte length.
        return chunk < 0 ? -1 : chunk + 8;
    }
    return 0;
}

} // namespace

std::optional<double> midiSeconds(const QByteArray& data) {
    const qsizetype start = standardMidiStart(data);
    if (start < 0 || data.mid(start, 4) != "MThd")
        return std::nullopt;
    ByteReader header(data, start + 4, data.size());
    const uint32_t headerLength = header.number(4);
    const uint16_t format = header.number(2);
    const uint16_t trackCount = header.number(2);
    const uint16_t division = header.number(2);
    if (header.failed() || headerLength < 6 || division == 0)
        return std::nullopt;

    std::vector<TrackScan> tracks;
    // Goes by the declared header length, so a header longer than the six bytes read here is
    // stepped over whole.
    qsizetype pos = start + 8 + qsizetype(headerLength);
    while (tracks.size() < trackCount && pos + 8 <= data.size()) {
        ByteReader chunk(data, pos, data.size());
        const QByteArray id = data.mid(pos, 4);
        chunk.skip(4);
        const uint32_t length = chunk.number(4);
        // A chunk that claims more than the data holds is clipped, so a truncated last track is
        // still scanned.
        const qsizetype end = std::min<qsizetype>(data.size(), pos + 8 + qsizetype(length));
        if (id == "MTrk")
            tracks.push_back(scanTrack(ByteReader(data, pos + 8, end)));
        // Chunks of other kinds are passed over and do not count as tracks. Each step is at least
        // 8 bytes, so the loop ends even on zero lengths.
        pos = pos + 8 + qsizetype(length);
    }
    if (tracks.empty())
        return std::nullopt;

    if (division & 0x8000) { // SMPTE time: frames per second and ticks per frame
        // The high byte is a negative frame rate: 0xE728 means 25 frames of 40 ticks, 1000 ticks a
        // second, whatever the tempo events say.
        const int framesPerSecond = -int8_t(division >> 8);
        const double ticksPerSecond = double(framesPerSecond) * (division & 0xff);
        if (ticksPerSecond <= 0)
            return std::nullopt;
        uint64_t longest = 0;
        for (const TrackScan& track : tracks)
            longest = std::max(longest, track.endTick);
        return double(longest) / ticksPerSecond;
    }
    const double ticksPerQuarter = division;
    if (format == 2) { // independent sequences, played one after another
        double seconds = 0;
        for (const TrackScan& track : tracks)
            seconds += secondsAt(track.endTick, track.tempos, ticksPerQuarter);
        return seconds;
    }
    // Formats 0 and 1: one tempo map, wherever its events are.
    std::map<uint64_t, uint32_t> tempos;
    uint64_t longest = 0;
    for (const TrackScan& track : tracks) {
        // insert keeps an entry that is already there, so when two tracks set a tempo at the same
        // tick, the earlier track wins.
        tempos.insert(track.tempos.begin(), track.tempos.end());
        longest = std::max(longest, track.endTick);
    }
    return secondsAt(longest, tempos, ticksPerQuarter);
}

std::optional<double> midiFileSeconds(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestMidiFile)
        return std::nullopt;
    return midiSeconds(file.readAll());
}
