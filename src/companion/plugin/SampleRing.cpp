#include "SampleRing.h"

#include <algorithm>

SampleRing::SampleRing(std::size_t capacityFrames)
    : samples_(capacityFrames * 2), capacity_(capacityFrames) {}

std::size_t SampleRing::freeFrames() const {
    const auto used =
        written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire);
    return capacity_ - static_cast<std::size_t>(std::min<std::uint64_t>(used, capacity_));
}

void SampleRing::write(const float* frames, std::size_t count) {
    const auto start = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>((start + i) % capacity_) * 2;
        samples_[slot] = frames[2 * i];
        samples_[slot + 1] = frames[2 * i + 1];
    }
    written_.store(start + count, std::memory_order_release);
}

std::size_t SampleRing::availableFrames() const {
    const auto end = written_.load(std::memory_order_acquire);
    const auto start = std::max(read_.load(std::memory_order_relaxed),
                                std::min(discardBefore_.load(std::memory_order_acquire), end));
    return static_cast<std::size_t>(end - start);
}

std::size_t SampleRing::read(float* frames, std::size_t count) {
    const auto end = written_.load(std::memory_order_acquire);
    // A discard mark never passes what was written when it was set.
    auto start = std::max(read_.load(std::memory_order_relaxed),
                          std::min(discardBefore_.load(std::memory_order_acquire), end));
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(count, end - start));
    for (std::size_t i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>((start + i) % capacity_) * 2;
        frames[2 * i] = samples_[slot];
        frames[2 * i + 1] = samples_[slot + 1];
    }
    read_.store(start + n, std::memory_order_release);
    return n;
}

void SampleRing::discardWritten() {
    const auto mark = written_.load(std::memory_order_acquire);
    auto current = discardBefore_.load(std::memory_order_relaxed);
    while (current < mark &&
           !discardBefore_.compare_exchange_weak(current, mark, std::memory_order_release)) {
    }
}
