// Playing from one start to the end of a chain of files: a decoder for each, the thread that
// runs them ahead of the output into one bounded buffer, and the voice the output mixes.
// When a file's last sample is written the next named file's first follows it in the same
// buffer, so the two join with no gap; the file being heard changes once the output has read
// past the frame where the next one begins. Every member returns at once; destroying it stops
// the thread and lets go of the files.
#pragma once

#include "AudioOutput.h"
#include "NextRequest.h"
#include "SampleSource.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class Playback {
public:
    Playback(std::unique_ptr<SampleSource> source, const QString& path,
             std::shared_ptr<AudioOutput> output);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Of the file being heard.
    QString fileName() const { return heard().path; }
    double durationSeconds() const { return heard().duration; }
    SampleSource::Facts facts() const { return heard().facts; }
    // The time being heard in that file: what the output has taken since its start or a seek.
    double positionSeconds() const;
    // Moves in the file being heard; the files written after it are dropped unheard.
    void seek(double seconds);

    // The file to go on with when the last one written ends; empty for none.
    void setNext(const QString& path) { next_.name(path); }
    bool nextFailed() const { return next_.failed(); }
    // How many times the output has read past the start of a next file.
    long joinsHeard() const;

    void setPaused(bool paused) { voice_->setPaused(paused); }
    bool paused() const { return voice_->paused(); }
    // The last file has been heard to its end.
    bool ended() const;
    void setGains(float left, float right) { voice_->setGains(left, right); }

private:
    // A file written into the buffer, from the frame where its first sample (or the first
    // after a seek) lies.
    struct Track {
        std::uint64_t serial = 0;
        QString path;
        double duration = 0.0;
        SampleSource::Facts facts;
        std::uint64_t firstFrame = 0;
        double firstSeconds = 0.0; // the file's time at that frame
    };
    // A decoder and the track it writes: decoding thread only.
    struct Decoding {
        std::uint64_t serial = 0;
        std::unique_ptr<SampleSource> source;
    };
    // The next file opened ahead, for the naming `generation`.
    struct Primed {
        std::uint64_t generation = 0;
        QString path;
        std::unique_ptr<SampleSource> source;
    };
    struct SeekRequest {
        std::uint64_t serial = 0;
        double seconds = 0.0;
    };

    Track heard() const;
    // Drops the tracks the output has read past; tracksMutex_ held.
    void forgetPassedTracks() const;
    static double withinFile(const Track& track, double seconds);
    void attachVoice();
    // How long until the output has played enough to leave `refillAt` frames of room.
    std::chrono::microseconds sleepUntilRefill(const SampleRing& ring, std::size_t refillAt) const;
    void decode(const std::stop_token& stop);
    void startSegment(std::uint64_t segment);
    std::size_t readCurrent(std::span<float> chunk);
    void primeNext();
    bool goOnWithNext();
    void closePassedSources();
    void keepSource(std::unique_ptr<SampleSource> source, std::uint64_t serial);

    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<OutputVoice> voice_;
    NextRequest next_;

    // A segment is the stretch of playing that a start or a seek begins.
    std::atomic<std::uint64_t> requestedSegment_{1};
    std::atomic<double> requestedSeconds_{0.0};
    std::atomic<std::uint64_t> startedSegment_{1};

    // The tracks from the one being heard to the last one written, and the seek asked last.
    // A seek drops the unheard tracks and the ring's contents under this lock, so that frames
    // it discards never count as heard.
    mutable std::mutex tracksMutex_;
    mutable std::deque<Track> tracks_;
    mutable long joinsHeard_ = 0;
    SeekRequest seekRequest_;

    // The decoders from the one being heard to the one being read. The decoding thread alone
    // changes them, under the lock, so that the destructor can interrupt them.
    std::mutex sourcesMutex_;
    std::deque<Decoding> sources_;
    Primed primed_;
    std::uint64_t lastSerial_ = 1; // decoding thread only

    std::mutex wakeMutex_;
    std::condition_variable_any wake_;
    std::jthread decoder_; // last: it starts once everything above exists
};
