/*
 * Turns band gains into pixel rows for a graph. rowsOf solves once for the spline's second
 * derivatives, samples the spline at each column and passes each sample to rowOf. A natural spline
 * can swing past the gains it joins, so rowOf holds each value to the scale before placing it.
 */
#include "skin/GainCurve.h"

#include "skin/GainScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gaincurve {

namespace {

// The second derivatives of the natural cubic spline through (i, y[i]), points one apart: the
// tridiagonal system solved by the Thomas algorithm, both ends free (zero).
std::vector<double> secondDerivatives(const std::vector<double>& y) {
    const std::size_t n = y.size();
    std::vector<double> m(n, 0.0);
    if (n < 3)
        return m;
    std::vector<double> c(n, 0.0);
    std::vector<double> d(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double rhs = 6.0 * (y[i + 1] - 2.0 * y[i] + y[i - 1]);
        // The pivot stays above 3, because c starts at 0 and its later values lie below 1/3.
        const double pivot = 4.0 - c[i - 1];
        c[i] = 1.0 / pivot;
        d[i] = (rhs - d[i - 1]) / pivot;
    }
    // i is unsigned, so the loop must stop at 1; m[0] and m[n - 1] keep their zero.
    for (std::size_t i = n - 2; i >= 1; --i)
        m[i] = d[i] - c[i] * m[i + 1];
    return m;
}

double splineAt(const std::vector<double>& y, const std::vector<double>& m, double t) {
    const std::size_t last = y.size() - 1;
    // At the last point t equals last; the cap keeps i + 1 in range and gives a = 1.
    const std::size_t i = std::min(std::size_t(t), last - 1);
    const double a = t - double(i);
    const double b = 1.0 - a;
    return b * y[i] + a * y[i + 1] + ((b * b * b - b) * m[i] + (a * a * a - a) * m[i + 1]) / 6.0;
}

} // namespace

int rowOf(double decibels, int rows) {
    const double middle = (rows - 1) / 2.0;
    // With 19 rows the middle is 9: +12 dB gives 0, -12 dB gives 18 and +6 dB gives 4.5, rounded
    // to 5.
    const double row = middle - std::clamp(decibels, -gainscale::MaxGain, gainscale::MaxGain) /
                                    gainscale::MaxGain * middle;
    return std::clamp(int(std::lround(row)), 0, rows - 1);
}

QList<int> rowsOf(std::span<const double> gains, int columns, int rows) {
    QList<int> out;
    if (gains.size() < 2 || columns < 2 || rows < 1)
        return out;
    const std::vector<double> y(gains.begin(), gains.end());
    const std::vector<double> m = secondDerivatives(y);
    const double span = double(y.size() - 1);
    out.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const double t = span * column / (columns - 1);
        out.append(rowOf(splineAt(y, m, t), rows));
    }
    return out;
}

} // namespace gaincurve
