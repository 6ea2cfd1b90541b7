// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one seam to the Bessel implementation, so that it can be swapped and measured.
namespace bessel {

// The modified Bessel functions in double precision; K0 and K1 need y > 0.
double I0(double y);
double I1(double y);
double K0(double y);
double K1(double y);

// Above this argument exp(y) inside I0 and I1 overflows the double range.
inline constexpr double OverflowArgument = 709.782712893384;

// I0(y)K0(y) − I1(y)K1(y) for y > 0, with I0 and I1 rounded to double and the products in
// extended precision. Where I0 or I1 would overflow, the asymptotic expansion
//   1/(2y) · Σ_k (−1)^k (2k−1)!!/(2k)!! · [Π(−(2j−1)²) − Π(4 − (2j−1)²)] / (2y)^(2k),
// whose leading term is 1/(4y³), takes over (good to double precision there).
long double DiskBesselTerm(double y);

}  // namespace bessel
