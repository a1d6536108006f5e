#include "Playback.h"

#include "OpenSource.h"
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

Playback::Playback(std::unique_ptr<SampleSource> source, const QString& path,
                   std::shared_ptr<AudioOutput> output)
    : output_(std::move(output)),
      voice_(std::make_shared<OutputVoice>(output_->sampleRate(), bufferSeconds)) {
    tracks_.push_back({1, path, source->durationSeconds(), source->facts(), 0, 0.0});
    sources_.push_back({1, std::move(source)});
    decoder_ = std::jthread([this](const std::stop_token& stop) {
        decode(stop);
        AudioOutput::threadEnds();
    });
}

Playback::~Playback() {
    decoder_.request_stop();
    {
        // A read may be going through a large file of garbage.
        const std::lock_guard lock(sourcesMutex_);
        for (const Decoding& decoding : sources_)
            decoding.source->interrupt();
        if (primed_.source)
            primed_.source->interrupt();
    }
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

double Playback::withinFile(const Track& track, double seconds) {
    // A file of unknown length (0) is not limited.
    return track.duration > 0.0 ? std::clamp(seconds, 0.0, track.duration) : std::max(seconds, 0.0);
}

void Playback::forgetPassedTracks() const {
    // A next file is heard once the output has read its first frame.
    const std::uint64_t read = voice_->ring().readFrames();
    while (tracks_.size() > 1 && tracks_[1].firstFrame < read) {
        tracks_.pop_front();
        ++joinsHeard_;
    }
}

Playback::Track Playback::heard() const {
    const std::lock_guard lock(tracksMutex_);
    forgetPassedTracks();
    return tracks_.front();
}

long Playback::joinsHeard() const {
    const std::lock_guard lock(tracksMutex_);
    forgetPassedTracks();
    return joinsHeard_;
}

double Playback::positionSeconds() const {
    if (startedSegment_.load(std::memory_order_acquire) !=
        requestedSegment_.load(std::memory_order_acquire))
        return requestedSeconds_.load(); // the seek is on its way
    const Track track = heard();
    const std::uint64_t read = voice_->ring().readFrames();
    double seconds = track.firstSeconds;
    if (read > track.firstFrame)
        seconds += static_cast<double>(read - track.firstFrame) / voice_->sampleRate();
    return withinFile(track, seconds);
}

void Playback::seek(double seconds) {
    {
        const std::lock_guard lock(tracksMutex_);
        forgetPassedTracks();
        // What was written after the file being heard goes unheard, and nothing follows it
        // until a next file is named again.
        tracks_.erase(tracks_.begin() + 1, tracks_.end());
        next_.name(QString());
        seekRequest_ = {tracks_.front().serial, withinFile(tracks_.front(), seconds)};
        requestedSeconds_.store(seekRequest_.seconds);
        requestedSegment_.fetch_add(1, std::memory_order_acq_rel);
        voice_->ring().discardWritten(); // stop hearing the old place at once
    }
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

void Playback::startSegment(std::uint64_t segment) {
    SampleRing& ring = voice_->ring();
    SeekRequest asked;
    {
        const std::lock_guard lock(tracksMutex_);
        asked = seekRequest_;
    }
    ring.discardWritten();
    // The seek acts on the file being heard, which the decoding may have gone past.
    std::deque<Decoding> unheard;
    {
        const std::lock_guard lock(sourcesMutex_);
        while (sources_.size() > 1 && sources_.back().serial != asked.serial) {
            unheard.push_back(std::move(sources_.back()));
            sources_.pop_back();
        }
    }
    const double landed = sources_.back().source->seek(asked.seconds);
    {
        const std::lock_guard lock(tracksMutex_);
        tracks_.front().firstFrame = ring.writtenFrames();
        tracks_.front().firstSeconds = landed;
    }
    startedSegment_.store(segment, std::memory_order_release);
}

std::size_t Playback::readCurrent(std::span<float> chunk) {
    // A decoder that gives up ends its file here.
    try {
        return sources_.back().source->read(chunk);
    } catch (const std::exception& error) {
        failure::trace("decoding ended", error, failure::Site::here());
    } catch (...) {
        qCDebug(lcFailure, "decoding ended: the decoder failed with an unknown error");
    }
    return 0;
}

void Playback::primeNext() {
    const NextRequest::Named named = next_.named();
    if (named.generation == primed_.generation)
        return;
    Primed opened{named.generation, named.path, nullptr};
    if (!named.path.isEmpty()) {
        try {
            opened.source = openSource(named.path, voice_->sampleRate());
        } catch (const std::exception& error) {
            failure::trace("the next file is passed over", error, failure::Site::here());
            next_.markFailed(named.generation);
        }
    }
    {
        const std::lock_guard lock(sourcesMutex_);
        std::swap(primed_, opened);
    }
    // The file primed before (now in `opened`) is closed here, outside the lock.
}

bool Playback::goOnWithNext() {
    for (;;) {
        primeNext();
        if (!primed_.source)
            return false;
        std::unique_lock lock(tracksMutex_);
        // A seek breaks the chain; it is taken up at once and plays on from its place.
        if (startedSegment_.load(std::memory_order_acquire) !=
            requestedSegment_.load(std::memory_order_acquire))
            return true;
        if (!next_.take(primed_.generation))
            continue; // named again meanwhile: prime that one
        const std::uint64_t serial = ++lastSerial_;
        tracks_.push_back({serial, primed_.path, primed_.source->durationSeconds(),
                           primed_.source->facts(), voice_->ring().writtenFrames(), 0.0});
        lock.unlock();
        const std::lock_guard sourcesLock(sourcesMutex_);
        sources_.push_back({serial, std::move(primed_.source)});
        primed_ = {};
        return true;
    }
}

void Playback::closePassedSources() {
    std::uint64_t heardSerial = 0;
    {
        const std::lock_guard lock(tracksMutex_);
        forgetPassedTracks();
        heardSerial = tracks_.front().serial;
    }
    if (sources_.front().serial >= heardSerial)
        return;
    std::deque<Decoding> passed;
    {
        const std::lock_guard lock(sourcesMutex_);
        while (sources_.size() > 1 && sources_.front().serial < heardSerial) {
            passed.push_back(std::move(sources_.front()));
            sources_.pop_front();
        }
    }
    // Closed here, outside the lock.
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
            startSegment(segment);
            inputDone = false;
            filling = true;
            continue;
        }
        closePassedSources();
        const std::size_t room = ring.freeFrames();
        filling = room >= (filling ? chunkFrames : refillAt);
        if (!filling && !inputDone)
            primeNext(); // the buffer is full: time to open what follows
        if (inputDone || !filling) {
            std::unique_lock lock(wakeMutex_);
            if (inputDone)
                wake_.wait(lock, stop, seekAsked);
            else
                wake_.wait_for(lock, stop, sleepUntilRefill(ring, refillAt), seekAsked);
            continue;
        }
        const std::size_t frames = readCurrent(chunk);
        if (frames > 0) {
            ring.write(chunk.data(), frames);
        } else if (!goOnWithNext()) {
            voice_->markInputEnd(segment);
            inputDone = true;
        }
        // Enough for the largest buffer the output asks at once, so its first is whole.
        if (!attached && (inputDone || ring.availableFrames() >= OutputVoice::maxBlockFrames ||
                          ring.freeFrames() < chunkFrames)) {
            attachVoice();
            attached = true;
        }
    }
}
