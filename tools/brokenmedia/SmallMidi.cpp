/*
 * Builds a complete MIDI file in memory from two Track objects. Each one gathers timed events, and
 * chunk() wraps them with their length once they are all in.
 */
#include "SmallMidi.h"

#include <cstdint>
#include <initializer_list>

namespace brokenmedia {
namespace {

class Track {
public:
    void event(std::uint32_t delta, std::initializer_list<int> bytes) {
        // The delta is stored in groups of seven bits, highest first, with the top bit set on all
        // but the last byte: 360 = 2 * 128 + 104 becomes 0x82 0x68, and 0 is a single zero byte.
        QByteArray quantity(1, static_cast<char>(delta & 0x7F));
        while ((delta >>= 7) != 0)
            quantity.prepend(static_cast<char>(0x80 | (delta & 0x7F)));
        events_ += quantity;
        for (const int byte : bytes)
            events_ += static_cast<char>(byte);
    }
    // The length counts the events only, without the 8 bytes of chunk header.
    QByteArray chunk() const { return "MTrk" + bigEndian(events_.size(), 4) + events_; }

    static QByteArray bigEndian(std::uint32_t value, int size) {
        QByteArray bytes;
        for (int i = size - 1; i >= 0; --i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    }

private:
    QByteArray events_;
};

} // namespace

QByteArray smallMidi() {
    Track tempo;
    tempo.event(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}); // 500000 µs a quarter: 120 a minute
    tempo.event(0, {0xFF, 0x2F, 0});
    Track notes;
    notes.event(0, {0xC0, 0}); // piano
    for (const int key : {60, 64, 67, 72}) {
        notes.event(0, {0x90, key, 100});
        notes.event(360, {0x80, key, 0}); // three eighths of a second each
    }
    notes.event(0, {0xFF, 0x2F, 0});
    // The header's body is 6 bytes: format 1, two tracks, 480 ticks a quarter. The track count
    // must match the chunks appended below.
    const QByteArray header = "MThd" + Track::bigEndian(6, 4) + Track::bigEndian(1, 2) +
                              Track::bigEndian(2, 2) + Track::bigEndian(480, 2);
    return header + tempo.chunk() + notes.chunk();
}

} // namespace brokenmedia
