// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

// Why the integer path is exact.
//
// The 80-bit extended format stores the 64-bit significand m with its leading bit explicit,
// then 15 exponent bits b biased by 16383: a normal x has |x| = m × 2^(b − 16383 − 63) exactly,
// m in [2^63, 2^64). With e = b − 16382, |x| = m × 2^(e − 64) and |x| in [2^(e−1), 2^e).
// Subnormals (b = 0) and encodings without the leading bit take the fallback.
//
// Let E = floor(log10 |x|) and k = 17 − E. The 18 digits are the integer nearest to |x| × 10^k
// = m × 5^k × 2^(e − 64 + k) = A / 2^s with A = m × 5^k and s = 64 − e − k. For 0 ≤ k ≤ 55,
// 5^k < 2^128 and A < 2^192 is formed exactly in three 64-bit limbs; A >> s is the integer part
// and the low s bits of A over 2^s the fraction. The fraction exceeds 1/2 when bit s − 1 is set
// and any lower bit too, and equals 1/2 when only bit s − 1 is set: then the even neighbour is
// taken. No step rounds, so the digits are those of the exact binary value.
//
// E is estimated from e: 2^(e−1) ≤ |x| < 2^e gives E in {F, F + 1} with F = floor((e − 1) log10 2)
// (the integer form (n × 78913) >> 18 equals floor(n log10 2) for |n| < 1651). The integer part
// of A / 2^s lies in [10^17, 10^18) exactly when the exponent is right; otherwise the exponent is
// moved by one and the product formed again. Rounding 10^18 − 1 up gives 10^18, which is written
// 10^17 with the exponent one higher, as to_chars writes 9.999…96 to 18 digits: "1.00…0e+01".
// Where k would leave [0, 55] (|x| ≥ 10^18 or |x| < 10^-38) ToDecimalDigits falls back to
// to_chars, as it does wherever a bound below is not met.

// WebAssembly's long double is binary128, for which the integer path is not made: there every
// value takes the fallback, and since its C++ library has no floating-point to_chars, the C
// library's printf, exact for long double when linked with -sPRINTF_LONG_DOUBLE=1.

namespace {

#ifndef __wasm__
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 && std::endian::native == std::endian::little,
              "the x86 80-bit extended format");
constexpr int ExponentBias = 16383;

constexpr std::uint64_t Lowest18Digits = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t Beyond18Digits = 10 * Lowest18Digits;         // 10^18
constexpr int LargestPowerOfFive = 55;                                // 5^55 < 2^128 < 5^56
constexpr int Log10Of2Times2To18 = 78913;                             // floor(log10(2) × 2^18)

__extension__ using u128 = unsigned __int128;

constexpr std::array<u128, LargestPowerOfFive + 1> PowersOfFive = [] {
    std::array<u128, LargestPowerOfFive + 1> powers{};
    u128 p = 1;
    for (u128& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

// A 192-bit product, least significant limb first, and a zero limb so that reading 64 bits
// from any position below 192 stays inside.
struct Wide {
    std::array<std::uint64_t, 4> limb{};
};

Wide Multiply(std::uint64_t m, u128 p)
{
    const u128 low = static_cast<u128>(m) * static_cast<std::uint64_t>(p);
    const u128 high = static_cast<u128>(m) * static_cast<std::uint64_t>(p >> 64);
    const u128 middle = (low >> 64) + static_cast<std::uint64_t>(high);
    return {{static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(middle),
             static_cast<std::uint64_t>((high >> 64) + (middle >> 64)), 0}};
}

// Bits [from, from + 64), for 0 ≤ from < 192.
std::uint64_t BitsFrom(const Wide& a, int from)
{
    const int word = from / 64;
    const int bit = from % 64;
    std::uint64_t bits = a.limb[word] >> bit;
    if (bit != 0)
        bits |= a.limb[word + 1] << (64 - bit);
    return bits;
}

bool BitAt(const Wide& a, int position)
{
    return ((a.limb[position / 64] >> (position % 64)) & 1) != 0;
}

// Whether any bit at position `from` or higher is set.
bool AnyBitFrom(const Wide& a, int from)
{
    const int word = from / 64;
    if (word >= static_cast<int>(a.limb.size()))
        return false;
    if ((a.limb[word] >> (from % 64)) != 0)
        return true;
    return std::any_of(a.limb.begin() + word + 1, a.limb.end(), [](std::uint64_t w) { return w != 0; });
}

// Whether any bit below position `below` is set.
bool AnyBitBelow(const Wide& a, int below)
{
    const int word = below / 64;
    const int bit = below % 64;
    if (std::any_of(a.limb.begin(), a.limb.begin() + word, [](std::uint64_t w) { return w != 0; }))
        return true;
    return bit != 0 && (a.limb[word] & ((std::uint64_t{1} << bit) - 1)) != 0;
}
#endif

DecimalDigits FromToChars(long double x)
{
    // to_chars, unlike printf, ignores the C library's locale, whose decimal point may be
    // several bytes long ("\u066B" in ps_AF).
    char buffer[64];
#ifdef __wasm__
    // The only locale there is "C".
    char* end = buffer + std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, std::fabs(x));
#else
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific,
                                    SignificantDigits - 1)
                          .ptr;
#endif
    // "d.ddddde±x"
    DecimalDigits d{static_cast<std::uint64_t>(buffer[0] - '0'), 0};
    const char* e = std::find(buffer, end, 'e');
    for (const char* c = buffer + 2; c != e; ++c)
        d.significand = 10 * d.significand + static_cast<std::uint64_t>(*c - '0');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
    return d;
}

}  // namespace

std::optional<DecimalDigits> ToDecimalDigitsFast(long double x)
{
#ifdef __wasm__
    static_cast<void>(x);
    return std::nullopt;
#else
    if (x == 0 || !std::isfinite(x))
        return std::nullopt;
    std::uint64_t m = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&m, &x, sizeof m);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof m, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    if (biased == 0 || (m >> 63) == 0)
        return std::nullopt;
    const int e = biased - ExponentBias + 1;
    int exponent = ((e - 1) * Log10Of2Times2To18) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 17 - exponent;
        if (k > LargestPowerOfFive) {
            // The estimate may be one decade low; the decade above may still be in range.
            ++exponent;
            continue;
        }
        const int s = 64 - e - k;
        if (k < 0 || s < 1 || s >= 192)
            return std::nullopt;
        const Wide a = Multiply(m, PowersOfFive[k]);
        if (AnyBitFrom(a, s + 64) || BitsFrom(a, s) >= Beyond18Digits) {
            ++exponent;
            continue;
        }
        std::uint64_t digits = BitsFrom(a, s);
        if (digits < Lowest18Digits) {
            --exponent;
            continue;
        }
        if (BitAt(a, s - 1) && (AnyBitBelow(a, s - 1) || (digits & 1) != 0))
            ++digits;
        if (digits == Beyond18Digits)
            return DecimalDigits{Lowest18Digits, exponent + 1};
        return DecimalDigits{digits, exponent};
    }
    return std::nullopt;
#endif
}

DecimalDigits ToDecimalDigits(long double x)
{
    if (const std::optional<DecimalDigits> d = ToDecimalDigitsFast(x))
        return *d;
    return FromToChars(x);
}
