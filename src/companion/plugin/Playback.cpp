#include "Playback.h"

#include "companion/FailurePolicy.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The decoder runs this far ahead of what is heard. Pause, volume and seeks act after the
// buffer, so its length only guards against stutter.
constexpr double bufferSeconds = 0.5;
constexpr std::size_t chunkFrames = 1024;
// A full buffer is topped up once half of it has been played: the decoder sleeps until the
// output will have taken that much (the output never wakes it), so it wakes seldom, and a
// quarter of a second is still buffered when it does.
constexpr double refillShare = 0.5;
constexpr auto shortestSleep = std::chrono::milliseconds(5);

} // namespace

Playback::Playback(std::unique_ptr<SampleSource> source, std::shared_ptr<AudioOutput> output)
    : source_(std::move(source)), duration_(source_->durationSeconds()), facts_(source_->facts()),
      output_(std::move(output)),
      voice_(std::make_shared<OutputVoice>(output_->sampleRate(), bufferSeconds)),
      decoder_([this](const std::stop_token& stop) {
          decode(stop);
          AudioOutput::threadEnds();
      }) {}

Playback::~Playback() {
    decoder_.request_stop();
    source_->interrupt(); // a read may be going through a large file of garbage
    decoder_.join();
    output_->detach(voice_.get());
}

void Playback::attachVoice() {
    // The voice joins the output once it holds sound (or its input has ended): the first
    // start opens the device then, so that its first buffer is already heard and whole.
    try {
        output_->attach(voice_);
    } catch (const std::exception& error) {
        failure::trace("playing without an output", error, failure::Site::here());
    }
}

double Playback::withinFile(double seconds) const {
    // A file of unknown length (0) is not limited.
    return duration_ > 0.0 ? std::clamp(seconds, 0.0, duration_) : std::max(seconds, 0.0);
}

double Playback::positionSeconds() const {
    if (startedSegment_.load(std::memory_order_acquire) !=
        requestedSegment_.load(std::memory_order_acquire))
        return requestedSeconds_.load(); // the seek is on its way
    std::uint64_t firstFrame = 0;
    double seconds = 0.0;
    {
        const std::lock_guard lock(segmentMutex_);
        firstFrame = segmentFirstFrame_;
        seconds = segmentSeconds_;
    }
    const std::uint64_t heard = voice_->ring().readFrames();
    if (heard > firstFrame)
        seconds += static_cast<double>(heard - firstFrame) / voice_->sampleRate();
    return withinFile(seconds);
}

void Playback::seek(double seconds) {
    requestedSeconds_.store(withinFile(seconds));
    requestedSegment_.fetch_add(1, std::memory_order_acq_rel);
    voice_->ring().discardWritten(); // stop hearing the old place at once
    const std::lock_guard lock(wakeMutex_);
    wake_.notify_all();
}

bool Playback::ended() const {
    return voice_->heardEnd() == requestedSegment_.load(std::memory_order_acquire);
}

std::chrono::microseconds Playback::sleepUntilRefill(const SampleRing& ring,
                                                     std::size_t refillAt) const {
    // Counted by what is still to be heard: frames a seek discarded make room at the
    // output's next block, so the decoder looks again soon after a seek.
    const std::size_t keep = ring.capacityFrames() - refillAt;
    const std::size_t audible = ring.availableFrames();
    const std::size_t frames = audible > keep ? audible - keep : 0;
    const auto played = std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 /
                                                  voice_->sampleRate());
    return std::max<std::chrono::microseconds>(played, shortestSleep);
}

void Playback::startSegment(std::uint64_t segment, double seconds) {
    SampleRing& ring = voice_->ring();
    ring.discardWritten();
    const double landed = source_->seek(seconds);
    {
        const std::lock_guard lock(segmentMutex_);
        segmentFirstFrame_ = ring.writtenFrames();
        segmentSeconds_ = landed;
    }
    startedSegment_.store(segment, std::memory_order_release);
}

void Playback::decode(const std::stop_token& stop) {
    std::vector<float> chunk(chunkFrames * 2);
    std::uint64_t segment = 1;
    bool inputDone = false;
    bool filling = true;
    bool attached = false;
    SampleRing& ring = voice_->ring();
    const auto refillAt = std::max(
        chunkFrames, static_cast<std::size_t>(bufferSeconds * refillShare * voice_->sampleRate()));
    const auto seekAsked = [this, &segment] {
        return requestedSegment_.load(std::memory_order_acquire) != segment;
    };
    while (!stop.stop_requested()) {
        if (seekAsked()) {
            segment = requestedSegment_.load(std::memory_order_acquire);
            startSegment(segment, requestedSeconds_.load());
            inputDone = false;
            filling = true;
            continue;
        }
        const std::size_t room = ring.freeFrames();
        filling = room >= (filling ? chunkFrames : refillAt);
        if (inputDone || !filling) {
            std::unique_lock lock(wakeMutex_);
            if (inputDone)
                wake_.wait(lock, stop, seekAsked);
            else
                wake_.wait_for(lock, stop, sleepUntilRefill(ring, refillAt), seekAsked);
            continue;
        }
        std::size_t frames = 0;
        // A decoder that gives up ends the file here.
        try {
            frames = source_->read(chunk);
        } catch (const std::exception& error) {
            failure::trace("decoding ended", error, failure::Site::here());
            frames = 0;
        } catch (...) {
            qCDebug(lcFailure, "decoding ended: the decoder failed with an unknown error");
            frames = 0;
        }
        if (frames == 0) {
            voice_->markInputEnd(segment);
            inputDone = true;
        } else {
            ring.write(chunk.data(), frames);
        }
        // Enough for the largest buffer the output asks at once, so its first is whole.
        if (!attached && (inputDone || ring.availableFrames() >= OutputVoice::maxBlockFrames ||
                          ring.freeFrames() < chunkFrames)) {
            attachVoice();
            attached = true;
        }
    }
}
