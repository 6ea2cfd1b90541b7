// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A magnitude written as 0.d1d2… × 10^exponent; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(long double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    // Zero, infinities and NaN all leave the digits empty, and the formatters write that as zero.
    if (value == 0 || !std::isfinite(value))
        return d;
    const DecimalDigits digits = ToDecimalDigits(value);
    char buffer[SignificantDigits];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, digits.significand).ptr;
    // Trailing zeros carry no information, since DigitAt supplies them again; 1050 becomes the
    // digits "105" with exponent 4.
    while (end[-1] == '0')
        --end;
    d.digits.assign(buffer, end);
    d.exponent = digits.exponent + 1;
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero on the digit string.
void CutTo(Decimal& d, int keep)
{
    // A budget of zero differs from a negative one: 0.6 cut to no digits can still round up to 1,
    // whereas 0.06 lies a further place below and simply vanishes.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // The carry runs left through the nines. If it leaves the front, a new leading 1 raises
        // the exponent: 9.996 cut to three digits becomes 10, digits "1" and exponent 2.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

char DigitAt(const Decimal& d, int index)
{
    // Positions before the first digit or after the last read as 0, which gives the formatters
    // both their leading and their trailing zeros.
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string ExponentDigits(int exponent, int minDigits)
{
    std::string text = std::to_string(std::abs(exponent));
    if (static_cast<int>(text.size()) < minDigits)
        text.insert(0, minDigits - text.size(), '0');
    return text;
}

std::string Sign(const Decimal& d)
{
    // The sign is decided after cutting, so a negative value that rounds away entirely is written
    // without a minus.
    return d.negative && !d.digits.empty() ? "-" : "";
}

}  // namespace

std::string FormatFixed(long double value, int P, int D, std::string_view separator)
{
    Decimal d = ToDecimal(value);
    if (!d.digits.empty()) {
        const int N = d.exponent;
        // N + D digits reach exactly to the last decimal shown, and P caps them.
        CutTo(d, N + D < 0 ? -1 : std::min(N + D, P));
    }
    std::string text = Sign(d);
    // The exponent is read again because rounding can raise it: 999.96 with P = 3 and D = 1 starts
    // at N = 3, becomes 1000 with N = 4 and is written "1E3".
    const int N = d.digits.empty() ? 0 : d.exponent;
    if (N > P) {
        text += d.digits.front();
        if (d.digits.size() > 1) {
            text += separator;
            text.append(d.digits, 1);
        }
        text += 'E';
        if (N - 1 < 0)
            text += '-';
        return text + ExponentDigits(N - 1, D);
    }
    if (N <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < N; ++i)
            text += DigitAt(d, i);
    }
    if (D > 0) {
        text += separator;
        // For a small value N + i starts below zero: 0.05 has N = -1, so two decimals read indices
        // -1 and 0 and give "05".
        for (int i = 0; i < D; ++i)
            text += DigitAt(d, N + i);
    }
    return text;
}

std::string FormatExponent(long double value, int P, int D, std::string_view separator)
{
    Decimal d = ToDecimal(value);
    CutTo(d, P);
    std::string text = Sign(d);
    // One digit stands before the separator here instead of none, so the exponent is one less than
    // the stored one.
    const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    text += DigitAt(d, 0);
    text += separator;
    for (int i = 1; i < P; ++i)
        text += DigitAt(d, i);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    return text + ExponentDigits(exponent, D);
}
