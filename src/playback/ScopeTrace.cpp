#include "playback/ScopeTrace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace scopetrace {

namespace {
// Samples a second a column stands for: 76 columns span about ten milliseconds.
constexpr int columnRate = 8000;
} // namespace

int rowOf(float value) {
    const auto row = static_cast<int>(std::floor((1.0F - value) * (Rows / 2)));
    return std::clamp(row, 0, Rows - 1);
}

Trace flat() {
    Trace rows;
    rows.fill(rowOf(0.0F));
    return rows;
}

Trace trace(std::span<const float> mono, int rate) {
    const auto stride = static_cast<std::size_t>(std::max(1, rate / columnRate));
    Trace rows = flat();
    const std::size_t wanted = stride * Columns;
    const std::size_t taken = std::min(wanted, mono.size());
    // Fewer samples than the columns span: they fill the right-hand columns.
    const std::size_t skipped = wanted - taken;
    const std::span<const float> newest = mono.last(taken);
    for (std::size_t column = (skipped + stride - 1) / stride; column < Columns; ++column)
        rows[column] = rowOf(newest[column * stride - skipped]);
    return rows;
}

} // namespace scopetrace
