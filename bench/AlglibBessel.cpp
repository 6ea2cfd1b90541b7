// SPDX-License-Identifier: GPL-3.0-or-later
// The Bessel seam as it was, with ALGLIB's functions. Linked ahead of the model library it
// takes the place of the model's own implementation, so that the comparison runs the whole
// program once with each.
#include "Bessel.h"

#include <specialfunctions.h>

namespace bessel {

double I0(double y) { return alglib::besseli0(y); }
double I1(double y) { return alglib::besseli1(y); }
double K0(double y) { return alglib::besselk0(y); }
double K1(double y) { return alglib::besselk1(y); }

long double DiskBesselTerm(double y)
{
    if (y > OverflowArgument)
        return AsymptoticDiskTerm(y);
    const long double p = static_cast<long double>(I0(y)) * K0(y);
    const long double q = static_cast<long double>(I1(y)) * K1(y);
    return p - q;
}

void DiskBesselTerms(std::span<const double> y, std::span<long double> terms)
{
    for (std::size_t k = 0; k < y.size(); ++k)
        terms[k] = DiskBesselTerm(y[k]);
}

}  // namespace bessel
