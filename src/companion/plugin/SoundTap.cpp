#include "SoundTap.h"

#include <algorithm>

namespace {
constexpr int readAttempts = 4;
} // namespace

SoundTap::SoundTap() : samples_(std::make_unique<std::atomic<float>[]>(2 * Capacity)) {}

void SoundTap::write(std::span<const float> stereo) {
    const std::uint64_t start = written_.load(std::memory_order_relaxed);
    const std::uint64_t end = start + stereo.size() / 2;
    begun_.store(end, std::memory_order_relaxed);
    // A reader that sees any sample stored below also sees begun_ above.
    std::atomic_thread_fence(std::memory_order_release);
    const std::size_t mask = 2 * Capacity - 1;
    for (std::size_t i = 0; i < stereo.size(); ++i)
        samples_[(2 * start + i) & mask].store(stereo[i], std::memory_order_relaxed);
    written_.store(end, std::memory_order_release);
}

void SoundTap::read(std::span<float> stereo) const {
    stereo = stereo.first(std::min(stereo.size(), 2 * MaxReadFrames));
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        if (copy(stereo))
            return;
    }
    // The writer outran every copy, which the output's pace never does: silence rather than
    // frames torn between two moments.
    std::fill(stereo.begin(), stereo.end(), 0.0F);
}

bool SoundTap::copy(std::span<float> stereo) const {
    const std::uint64_t end = written_.load(std::memory_order_acquire);
    const std::uint64_t frames = stereo.size() / 2;
    const std::uint64_t unwritten = frames > end ? frames - end : 0;
    std::fill_n(stereo.begin(), 2 * unwritten, 0.0F);
    const std::uint64_t first = end + unwritten - frames;
    const std::size_t mask = 2 * Capacity - 1;
    for (std::uint64_t i = 2 * unwritten; i < 2 * frames; ++i)
        stereo[i] =
            samples_[(2 * first + i - 2 * unwritten) & mask].load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    // The oldest frame copied is overwritten by the frame Capacity after it.
    return begun_.load(std::memory_order_relaxed) <= first + Capacity;
}
