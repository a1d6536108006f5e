// The equalizer graph's curve: one smooth line (a natural cubic spline) through the band gains,
// the first band at the left column and the last at the right, the others evenly between.
// Row 0 is the top (+12 dB), the middle row 0 dB and the last row -12 dB.
#pragma once

#include <QList>

#include <span>

namespace gaincurve {

// The curve's row in each of `columns` columns of a graph `rows` high; empty for fewer than
// two gains or columns.
QList<int> rowsOf(std::span<const double> gains, int columns, int rows);

// The row a gain sits at in a graph `rows` high.
int rowOf(double decibels, int rows);

} // namespace gaincurve
