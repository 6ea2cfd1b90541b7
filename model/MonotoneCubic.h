// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

// Piecewise cubic Hermite interpolation that keeps the data's monotonicity (PCHIP): slopes
// are the weighted harmonic mean of the neighbouring secants, zero where the data turn
// (F. N. Fritsch & J. Butland 1984, SIAM J. Sci. Stat. Comput. 5, 300), so the curve passes
// through every knot and never overshoots between two of them; one-sided secants at the ends.
class MonotoneCubic {
public:
    // x strictly increasing, at least two knots.
    MonotoneCubic(std::span<const double> x, std::span<const double> y);

    // The value at t within [x.front(), x.back()]; outside it, the nearest end's value.
    double operator()(double t) const;

private:
    std::vector<double> x_, y_, slope_;
};
