// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// Every displayed real number is first rounded to this many significant digits.
constexpr int SignificantDigits = 18;

// |x| ≈ significand × 10^(exponent − 17), significand in [10^17, 10^18): the first 18
// significant decimal digits of x, rounded to nearest with ties to even on the exact binary
// value, and the exponent of its scientific form ("1.38…e+00" has exponent 0).
struct DecimalDigits {
    std::uint64_t significand = 0;
    int exponent = 0;
    bool operator==(const DecimalDigits&) const = default;
};

// The digits of a finite x ≠ 0, digit for digit what std::to_chars(…, scientific, 17) gives.
DecimalDigits ToDecimalDigits(long double x);

// The exact integer path behind ToDecimalDigits, for 10^-38 ≤ |x| < 10^18; nothing where it
// does not apply (larger or smaller magnitudes, zero, infinities, NaN).
std::optional<DecimalDigits> ToDecimalDigitsFast(long double x);
