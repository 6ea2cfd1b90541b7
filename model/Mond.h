// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"
#include "MondConstants.h"

// Modified Newtonian dynamics from the visible matter alone (the disk, and the gas while it is
// on), for comparison with a dark-matter halo: M. Milgrom 1983, ApJ 270, 365, with the "simple"
// interpolation function (mond::SimpleNu) in 80 bits.

// v(r) = sqrt(g·r) with g = gN·ν(gN/a0), ν(x) = 1/2 + sqrt(1/4 + 1/x),
// gN = (vDisk(r)² + vGas·|vGas|)/r; m/s, for a disk velocity and the gas's signed square already
// computed at r (m). Where gN ≤ 0 nothing holds an orbit and v is 0.
long double MondVelocityFromDisk(long double r, long double diskVelocity, long double gasSquare = 0);

// The same with the disk velocity and the gas of the state.
long double MondVelocity(const ModelState& s, long double r);
