// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonotoneCubic.h"

#include <algorithm>

// Fits a smooth curve through the knots once, in the constructor, and evaluates it on demand. The
// constructor copies the knots and derives one slope per knot from the neighbouring secants; the
// call operator finds the interval around t and blends its two end values and slopes.
MonotoneCubic::MonotoneCubic(std::span<const double> x, std::span<const double> y)
    : x_(x.begin(), x.end()), y_(y.begin(), y.end()), slope_(x.size(), 0.0)
{
    const std::size_t n = x_.size();
    if (n < 2)
        return;
    std::vector<double> secant(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k)
        secant[k] = (y_[k + 1] - y_[k]) / (x_[k + 1] - x_[k]);
    slope_.front() = secant.front();
    slope_.back() = secant.back();
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double d0 = secant[k - 1];
        const double d1 = secant[k];
        if (d0 * d1 <= 0)
            continue;  // a turn or a flat step: a horizontal tangent keeps the curve within
        const double h0 = x_[k] - x_[k - 1];
        const double h1 = x_[k + 1] - x_[k];
        // With equal steps and secants 1 and 3 this gives 6 / (3/1 + 3/3) = 1.5, nearer the
        // flatter side than their mean of 2.
        slope_[k] = 3 * (h0 + h1) / ((2 * h1 + h0) / d0 + (h1 + 2 * h0) / d1);
    }
}

double MonotoneCubic::operator()(double t) const
{
    if (x_.empty())
        return 0;
    if (t <= x_.front())
        return y_.front();
    if (t >= x_.back())
        return y_.back();
    // upper_bound finds the first knot beyond t, so k is the last one at or before it. The two
    // early returns for the ends ensure that knots k and k + 1 both exist.
    const std::size_t k = static_cast<std::size_t>(std::upper_bound(x_.begin(), x_.end(), t) - x_.begin()) - 1;
    const double h = x_[k + 1] - x_[k];
    const double s = (t - x_[k]) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * y_[k] + (s3 - 2 * s2 + s) * h * slope_[k] +
           (-2 * s3 + 3 * s2) * y_[k + 1] + (s3 - s2) * h * slope_[k + 1];
}
