// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rounding.h"

#include <cmath>
#include <limits>

std::int32_t Round(long double x)
{
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    // Compared first so that llrint never meets NaN or a value it cannot represent.
    if (!(x >= lowest))
        return std::numeric_limits<std::int32_t>::min();
    if (x > highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::llrint(x));
}
