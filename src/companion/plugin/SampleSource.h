// A decoded file as the player pulls it: interleaved stereo float frames at the output's
// rate. Opening happens in the constructor of each kind (and throws CompanionError);
// reading and seeking run on the decoding thread and never throw; interrupt() is the one
// member called from another thread.
#pragma once

#include <cstddef>
#include <span>

class SampleSource {
public:
    virtual ~SampleSource() = default;
    SampleSource() = default;
    SampleSource(const SampleSource&) = delete;
    SampleSource& operator=(const SampleSource&) = delete;

    // What the decoder knows of the stream it plays; 0 where it cannot say.
    struct Facts {
        long kilobitsPerSecond = 0;
        long samplesPerSecond = 0;
        int channels = 0;
    };

    virtual double durationSeconds() const = 0;
    virtual Facts facts() const = 0;
    // Fills up to stereo.size() / 2 frames; 0 at the end of the file.
    virtual std::size_t read(std::span<float> stereo) = 0;
    // Moves so that the next frame read is the one at `seconds`; returns where it landed.
    virtual double seek(double seconds) = 0;
    // When playback ends: a read or seek in progress returns soon, and so does every later one.
    virtual void interrupt() = 0;
};
