// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lowest χ² of a galaxy's model within the fit's bounds, found without the program's own
// search: a dense grid over the same variables (log10 where the fit searches in log10), then a
// Hooke–Jeeves pattern search (steps along each axis, halved when none helps, and moves on along
// the direction of progress, which follows the long curved valleys of ρ against r_s) from the
// bottom of every basin of the grid among the lowest. Slow and plain, to check the fits against.

#include "GalaxyFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace reference {

struct Optimum {
    double chi2 = INFINITY;
    MassModel model;
};

inline Optimum LowestChi2(const GalaxyData& g, const MassModel& start, Prediction prediction,
                          const std::vector<FitParameter>& free, std::size_t places = 40000,
                          std::size_t basins = 12)
{
    const std::size_t n = free.size();
    std::vector<double> lo(n), hi(n);
    for (std::size_t k = 0; k < n; ++k) {
        const FitParameterInfo& p = Info(free[k]);
        lo[k] = p.logarithmic ? std::log10(p.minimum) : p.minimum;
        hi[k] = p.logarithmic ? std::log10(p.maximum) : p.maximum;
    }
    const auto model = [&](const std::vector<double>& u) {
        MassModel m = start;
        for (std::size_t k = 0; k < n; ++k)
            SetValue(m, free[k], Info(free[k]).logarithmic ? std::pow(10.0, u[k]) : u[k]);
        return m;
    };
    const auto chi2 = [&](const std::vector<double>& u) {
        const double c = Chi2(g, model(u), prediction);
        return std::isfinite(c) ? c : INFINITY;
    };
    // Grid points include the bounds: an optimum may sit on one.
    const auto steps = static_cast<std::size_t>(std::max(2.0, std::floor(std::pow(double(places), 1.0 / double(n)))));
    std::size_t total = 1;
    for (std::size_t k = 0; k < n; ++k)
        total *= steps;
    const auto at = [&](std::size_t index) {
        std::vector<double> u(n);
        for (std::size_t k = 0; k < n; ++k, index /= steps)
            u[k] = lo[k] + (hi[k] - lo[k]) * double(index % steps) / double(steps - 1);
        return u;
    };
    std::vector<double> values(total);
    for (std::size_t i = 0; i < total; ++i)
        values[i] = chi2(at(i));
    std::vector<std::size_t> bottoms;
    for (std::size_t i = 0; i < total; ++i) {
        bool bottom = std::isfinite(values[i]);
        for (std::size_t k = 0, stride = 1; k < n && bottom; ++k, stride *= steps) {
            const std::size_t cell = i / stride % steps;
            if (cell > 0 && values[i - stride] < values[i])
                bottom = false;
            if (cell + 1 < steps && values[i + stride] < values[i])
                bottom = false;
        }
        if (bottom)
            bottoms.push_back(i);
    }
    std::sort(bottoms.begin(), bottoms.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    bottoms.resize(std::min(bottoms.size(), basins));

    Optimum best;
    for (const std::size_t b : bottoms) {
        std::vector<double> u = at(b);
        double value = values[b];
        const auto explore = [&](std::vector<double> base, double& c, double share) {
            for (std::size_t k = 0; k < n; ++k) {
                for (const double sign : {-1.0, 1.0}) {
                    std::vector<double> v = base;
                    v[k] = std::clamp(base[k] + sign * share * (hi[k] - lo[k]), lo[k], hi[k]);
                    if (const double cv = chi2(v); cv < c) {
                        c = cv;
                        base = std::move(v);
                        break;
                    }
                }
            }
            return base;
        };
        for (double share = 1.0 / double(steps - 1); share > 1e-9;) {
            double c = value;
            std::vector<double> next = explore(u, c, share);
            if (!(c < value)) {
                share /= 2;
                continue;
            }
            // Pattern moves: on along next − u while that keeps lowering χ².
            while (c < value) {
                std::vector<double> jump(n);
                for (std::size_t k = 0; k < n; ++k)
                    jump[k] = std::clamp(2 * next[k] - u[k], lo[k], hi[k]);
                u = std::move(next);
                value = c;
                double cj = chi2(jump);
                next = explore(jump, cj, share);
                c = cj;
            }
        }
        if (value < best.chi2)
            best = {value, model(u)};
    }
    return best;
}

}  // namespace reference
