// MIDI files' lengths: the input is read as a Standard MIDI File (or its RIFF wrapper) by the
// playlist's length reader, and by the tempo map that playback seeks on.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "MidiLength.h"
#include "MidiTimeline.h"

#include <cmath>
#include <span>

namespace {

using fuzzing::check;

bool isLength(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

void checkTimeline(const MidiTimeline& timeline) {
    const double length = timeline.durationSeconds();
    check(isLength(length), "the tempo map gives a length that is no length");
    check(timeline.secondsAt(0) == 0, "the first tick is not at the start");
    // Time only runs forward through the tempo map.
    const uint64_t middle = timeline.endTick() / 2;
    check(timeline.secondsAt(middle) <= length, "the middle lies after the end");
    check(timeline.tickAt(0) == 0, "a seek to the start does not land on the first tick");
    // Seeks to the end and past it convert back to ticks (the sanitizers watch the conversion).
    timeline.tickAt(length);
    timeline.tickAt(length * 2 + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto seconds = midiSeconds(fuzzing::inputBytes(data, size)))
        check(isLength(*seconds), "the length reader gives a length that is no length");
    if (const auto timeline = MidiTimeline::parse(std::span<const uint8_t>(data, size)))
        checkTimeline(*timeline);
    return 0;
}
