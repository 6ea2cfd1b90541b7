// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mond.h"

#include "Gas.h"
#include "MassModel.h"

#include <cmath>

// Turns the Newtonian pull of disk and gas at r into a MOND circular speed; a pull that is not
// positive returns early, before it can become a divisor.
long double MondVelocityFromDisk(long double r, long double diskVelocity, long double gasSquare)
{
    const long double gN = (diskVelocity * diskVelocity + gasSquare) / r;
    if (gN <= 0)
        return 0;
    const long double nu = mond::SimpleNu(mond::A0 / gN);
    return std::sqrt(gN * nu * r);
}

long double MondVelocity(const ModelState& s, long double r)
{
    return MondVelocityFromDisk(r, DiskVelocity(s, r), s.Gas ? s.Gas->SignedSquare(r) : 0);
}
