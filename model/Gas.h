// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MonotoneCubic.h"

#include <span>

// The gas of a galaxy (neutral hydrogen HI, times 1.33 for helium) as the classroom model adds
// it: a rotation curve tabulated at observed radii, in the conventions of the SPARC mass models
// (F. Lelli, S. S. McGaugh & J. M. Schombert 2016, AJ 152, 157). The gas enters as its signed
// square V·|V|: negative near some centres, where a gas ring pulls outward.
//
// Between the tabulated radii, and from 0 at the centre to the first one, V·|V| is interpolated
// by the monotone cubic (PCHIP) through every point, as the SPARC window does; beyond the last
// radius the gas continues as the Kepler fall-off of its last enclosed mass, V·|V| ∝ 1/r.
// SI units throughout; the table is in double, the results extended like the rest of the model.
class GasComponent {
public:
    // Radii in m, strictly increasing and positive; velocities in m/s, signed.
    GasComponent(std::span<const double> radii, std::span<const double> velocities);

    // V·|V| at radius r > 0, m²/s².
    long double SignedSquare(long double r) const;

    // The mass a sphere needs for the same rotation, V·|V|·r/G, kg: constant beyond the last
    // radius, negative where V·|V| is.
    long double MassWithin(long double r) const;

    // √|V·|V|| with its sign, m/s.
    long double Velocity(long double r) const;

private:
    MonotoneCubic curve_;
    double lastRadius_;
    double lastSquare_;
};
