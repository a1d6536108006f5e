// One opened file being played: its decoder, the thread that runs it ahead of the output
// into a bounded buffer, and the voice the output mixes. Every member returns at once;
// destroying it stops the thread and lets go of the file.
#pragma once

#include "AudioOutput.h"
#include "SampleSource.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class Playback {
public:
    Playback(std::unique_ptr<SampleSource> source, std::shared_ptr<AudioOutput> output);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    double durationSeconds() const { return duration_; }
    SampleSource::Facts facts() const { return facts_; }
    // The time being heard: what the output has taken since the last start or seek.
    double positionSeconds() const;
    void seek(double seconds);

    void setPaused(bool paused) { voice_->setPaused(paused); }
    bool paused() const { return voice_->paused(); }
    bool ended() const;
    void setGains(float left, float right) { voice_->setGains(left, right); }

private:
    double withinFile(double seconds) const;
    void attachVoice();
    // How long until the output has played enough to leave `refillAt` frames of room.
    std::chrono::microseconds sleepUntilRefill(const SampleRing& ring, std::size_t refillAt) const;
    void decode(const std::stop_token& stop);
    void startSegment(std::uint64_t segment, double seconds);

    std::unique_ptr<SampleSource> source_; // decoding thread only, once started
    const double duration_;
    const SampleSource::Facts facts_;
    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<OutputVoice> voice_;

    // A segment is the stretch of playing that a start or a seek begins.
    std::atomic<std::uint64_t> requestedSegment_{1};
    std::atomic<double> requestedSeconds_{0.0};
    std::atomic<std::uint64_t> startedSegment_{1};
    mutable std::mutex segmentMutex_;     // guards the two below
    std::uint64_t segmentFirstFrame_ = 0; // ring frame where the current segment begins
    double segmentSeconds_ = 0.0;         // the file's time at that frame

    std::mutex wakeMutex_;
    std::condition_variable_any wake_;
    std::jthread decoder_; // last: it starts once everything above exists
};
