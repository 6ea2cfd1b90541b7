// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

// For every Bessel implementation measured, the largest relative error of I0K0 − I1K1 (as the
// disk velocity forms it) against a 50-digit reference over y in 0.0005 … 700.
void PrintBesselAccuracy(std::ostream& out);
