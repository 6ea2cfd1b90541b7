// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The two number layouts of every displayed real number. The value is first rounded to 18
// significant digits, then cut to its digit budget rounding half away from zero; no
// thousands separator; `separator` is the locale's decimal separator.

// Fixed notation with at most P significant digits and exactly D decimals; a value with
// more than P integer digits falls back to the short exponential form ("1,05E3").
std::string FormatFixed(long double value, int P, int D, std::string_view separator);

// Exponent notation with P significant digits and at least D exponent digits ("7,75E-22").
std::string FormatExponent(long double value, int P, int D, std::string_view separator);
