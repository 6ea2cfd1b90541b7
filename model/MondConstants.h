// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the classroom's 80-bit MOND and the general model's double one share: the acceleration
// scale and the "simple" interpolation function, each in the precision of its caller.

#include <cmath>
#include <concepts>

namespace mond {

// m/s², g† of S. S. McGaugh, F. Lelli & J. M. Schombert 2016 (PRL 117, 201101). The general
// model's default is this value rounded to double, which is the double 1.2e-10.
inline constexpr long double A0 = 1.2e-10L;

// ν = ½ + √(¼ + a0/g), the "simple" function of B. Famaey & J. Binney 2005 (MNRAS 363, 603), from
// a0/g: the classroom divides a0 by g in 80 bits, the general model forms 1/y, and each keeps
// its own operations.
template <std::floating_point T>
T SimpleNu(T a0OverG)
{
    return T(0.5) + std::sqrt(T(0.25) + a0OverG);
}

}  // namespace mond
