#include "SampleRing.h"

#include <algorithm>

SampleRing::SampleRing(std::size_t capacityFrames)
    : samples_(capacityFrames * 2), capacity_(capacityFrames) {}

std::size_t SampleRing::freeFrames() const {
    const auto used =
        written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire);
    return capacity_ - static_cast<std::size_t>(std::min<std::uint64_t>(used, capacity_));
}

namespace {

// The frames from `first` on, `count` of them, lie in at most two runs: up to the end of the
// ring and on from its start. Copying run by run spares a division per frame.
template <typename Copy>
void forEachRun(std::uint64_t first, std::size_t count, std::size_t capacity, Copy copy) {
    const auto slot = static_cast<std::size_t>(first % capacity);
    const std::size_t head = std::min(count, capacity - slot);
    copy(slot, 0, head);
    if (head < count)
        copy(0, head, count - head);
}

} // namespace

void SampleRing::write(const float* frames, std::size_t count) {
    const auto start = written_.load(std::memory_order_relaxed);
    forEachRun(start, count, capacity_,
               [&](std::size_t slot, std::size_t offset, std::size_t length) {
                   std::copy_n(frames + 2 * offset, 2 * length, samples_.data() + 2 * slot);
               });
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
    forEachRun(start, n, capacity_, [&](std::size_t slot, std::size_t offset, std::size_t length) {
        std::copy_n(samples_.data() + 2 * slot, 2 * length, frames + 2 * offset);
    });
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
