// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SparcWindow.h"

// Shows the window at 1280 × 800 with NGC 2403 and registers its benchmarks: the acceleration
// relation's replot, a slider step of the rotation curve, and its fits.
void RegisterSparcWindowBenchmarks(SparcWindow& window);
