// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

// Modified Newtonian dynamics from the disk alone, for comparison with a dark-matter halo.
namespace mond {
inline constexpr long double A0 = 1.2e-10L;  // m/s², the acceleration scale
}

// v(r) = sqrt(g·r) with g = gN·ν(gN/a0), ν(x) = 1/2 + sqrt(1/4 + 1/x), gN = vDisk(r)²/r;
// m/s, for a disk velocity already computed at r (m).
long double MondVelocityFromDisk(long double r, long double diskVelocity);

// The same with the disk velocity of the state.
long double MondVelocity(const ModelState& s, long double r);
