// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The one seam to the Bessel implementation, so that it can be swapped and measured.
namespace bessel {

// The modified Bessel functions in double precision, bit for bit those of ALGLIB; K0 and K1
// need y > 0.
double I0(double y);
double I1(double y);
double K0(double y);
double K1(double y);

// Above this argument exp(y) inside I0 and I1 overflows the double range.
inline constexpr double OverflowArgument = 709.782712893384;

// I0(y)K0(y) − I1(y)K1(y) for y > 0, with I0 and I1 rounded to double and the products in
// extended precision. Where I0 or I1 would overflow, AsymptoticDiskTerm takes over.
long double DiskBesselTerm(double y);

// DiskBesselTerm of every argument, bit for bit, evaluating four arguments side by side where
// the processor has AVX and they share their expansions; terms has the size of y.
void DiskBesselTerms(std::span<const double> y, std::span<long double> terms);

// The asymptotic expansion of the same difference (DLMF 10.40.6 for the products I_ν K_ν,
// μ = 4ν², ν = 0 and 1, differenced term by term):
//   1/(2y) · Σ_k (−1)^k (2k−1)!!/(2k)!! · [Π(−(2j−1)²) − Π(4 − (2j−1)²)] / (2y)^(2k),
// whose leading term is 1/(4y³); good to double precision above OverflowArgument.
inline long double AsymptoticDiskTerm(long double y)
{
    const long double z2 = (2 * y) * (2 * y);
    long double sum = 0;
    long double coefficient = 1;  // (−1)^k (2k−1)!!/(2k)!! / (2y)^(2k)
    long double product0 = 1;     // Π (0 − (2j−1)²)
    long double product1 = 1;     // Π (4 − (2j−1)²)
    for (int k = 1; k <= 8; ++k) {
        const long double odd = 2 * k - 1;
        coefficient *= -odd / (2 * k) / z2;
        product0 *= -(odd * odd);
        product1 *= 4 - odd * odd;
        sum += coefficient * (product0 - product1);
    }
    return sum / (2 * y);
}

}  // namespace bessel
