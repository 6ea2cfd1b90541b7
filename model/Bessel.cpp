// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bessel.h"

#include <specialfunctions.h>

namespace bessel {

double I0(double y) { return alglib::besseli0(y); }
double I1(double y) { return alglib::besseli1(y); }
double K0(double y) { return alglib::besselk0(y); }
double K1(double y) { return alglib::besselk1(y); }

namespace {

// DLMF 10.40.6 for the products I_ν K_ν with μ = 4ν², ν = 0 and 1, differenced term by term.
long double AsymptoticTerm(long double y)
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

}  // namespace

long double DiskBesselTerm(double y)
{
    if (y > OverflowArgument)
        return AsymptoticTerm(y);
    const long double p = static_cast<long double>(I0(y)) * K0(y);
    const long double q = static_cast<long double>(I1(y)) * K1(y);
    return p - q;
}

}  // namespace bessel
