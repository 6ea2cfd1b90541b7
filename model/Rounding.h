// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Round(x): nearest integer, halves to the even neighbour. Values beyond the 32-bit range
// saturate at its ends; no valid model state produces them.
std::int32_t Round(long double x);
