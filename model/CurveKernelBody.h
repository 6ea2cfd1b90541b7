// SPDX-License-Identifier: GPL-3.0-or-later
// The body of the double-precision curve shapes. Each CurveKernel*.cpp includes it once with
// ROTATIONSKURVEN_KERNEL naming its namespace and is compiled with its own instruction-set
// flags. Everything here has internal linkage and nothing calls an inline function of another
// header, so no code built for a wider instruction set can stand in for baseline code.
#include "BesselCoefficients.h"
#include "Constants.h"
#include "CurveKernel.h"

#include <cstddef>
#include <cstdint>

namespace kernel::ROTATIONSKURVEN_KERNEL {

namespace {

// One register of columns side by side: two with SSE2, four with AVX2, eight with AVX-512.
// Wider vectors than the set's registers would be split by the compiler, and some of their
// operations lane by lane.
constexpr int Lanes = ROTATIONSKURVEN_KERNEL_LANES;
// Registers worked on side by side, a group: each step of a series waits for the one before,
// so the steps of one register alone would leave most of the floating-point units idle. Each set
// takes the count that measured fastest: more spill out of the registers.
constexpr int Blocks = ROTATIONSKURVEN_KERNEL_BLOCKS;
constexpr std::size_t Width = static_cast<std::size_t>(Lanes) * Blocks;  // columns of a group
using V = double __attribute__((vector_size(Lanes * sizeof(double))));
using M = std::int64_t __attribute__((vector_size(Lanes * sizeof(double))));
using U = std::uint64_t __attribute__((vector_size(Lanes * sizeof(double))));
using Rows = std::int32_t __attribute__((vector_size(Lanes * sizeof(std::int32_t))));
using Group = V[Blocks];

V Splat(double x)
{
    return V{} + x;
}

// A mask of whole lanes that the compiler treats as plain bits. It reads masks built from
// comparisons as lane tests, and with 64-bit lanes SSE2 can only test each lane on its own in
// general-purpose registers.
M Opaque(M m)
{
#ifndef __wasm__
    if constexpr (Lanes == 2)
        asm("" : "+x"(m));
#endif
    return m;
}

// m ? a : b for masks of whole lanes.
V Select(M m, V a, V b)
{
    m = Opaque(m);
    return __builtin_bit_cast(V, (m & __builtin_bit_cast(M, a)) | (~m & __builtin_bit_cast(M, b)));
}

struct Table {
    double value[20];
};

// 1/k! for k = 0 .. 19.
constexpr Table InverseFactorials()
{
    Table table{};
    double factorial = 1;
    for (int k = 0; k < 20; ++k) {
        factorial *= k > 0 ? k : 1;
        table.value[k] = 1 / factorial;
    }
    return table;
}

constexpr Table InverseFactorial = InverseFactorials();

bool Any(M mask)
{
    std::int64_t any = 0;
    for (int k = 0; k < Lanes; ++k)
        any |= mask[k];
    return any != 0;
}

V Sqrt(V x)
{
    V root;
    for (int k = 0; k < Lanes; ++k)
        root[k] = __builtin_sqrt(x[k]);
    return root;
}

V Abs(V x)
{
    return __builtin_bit_cast(V, __builtin_bit_cast(M, x) & 0x7FFFFFFFFFFFFFFF);
}

// Adding 1.5·2^52 to a double of magnitude below 2^51 rounds it to an integer n and leaves n
// in the low bits of the sum: conversions without the packed 64-bit instructions that only
// AVX-512 has.
constexpr double Shifter = 0x1.8p52;

// Nearest integer (halves to even) of |x| < 2^51, as a double.
V RoundToInteger(V x)
{
    return (x + Shifter) - Shifter;
}

// The integer n of an integral double, |n| < 2^51.
M ToInteger(V n)
{
    return __builtin_bit_cast(M, n + Shifter) - __builtin_bit_cast(M, Splat(Shifter));
}

// The double of an integer, |n| < 2^51.
V ToDouble(M n)
{
    return __builtin_bit_cast(V, n + __builtin_bit_cast(M, Splat(Shifter))) - Shifter;
}

// e^x for −708 ≤ x ≤ 709: x = n ln2 + r with |r| ≤ ln2/2, e^r by its Taylor series to r^13
// (remainder below 4e-18), times 2^n.
V Exp(V x)
{
    constexpr double Log2e = 1.4426950408889634;
    constexpr double Ln2High = 6.93147180369123816490e-01;  // ln 2 to 32 bits: n × it is exact
    constexpr double Ln2Low = 1.90821492927058770002e-10;
    const V n = RoundToInteger(x * Log2e);
    const V r = (x - n * Ln2High) - n * Ln2Low;
    V p = Splat(InverseFactorial.value[13]);
#pragma GCC unroll 16
    for (int k = 12; k >= 0; --k)
        p = p * r + InverseFactorial.value[k];
    const M bits = (ToInteger(n) + 1023) << 52;
    return p * __builtin_bit_cast(V, bits);
}

// ln x for normal x > 0: x = 2^e m with √½ ≤ m < √2, ln m = 2 artanh s, s = (m − 1)/(m + 1),
// |s| ≤ 0.172, by its series to s^25 (remainder below 1e-19).
V Log(V x)
{
    constexpr double Ln2High = 6.93147180369123816490e-01;
    constexpr double Ln2Low = 1.90821492927058770002e-10;
    constexpr double Sqrt2 = 1.4142135623730951;
    const M bits = __builtin_bit_cast(M, x);
    const M mantissaBits = (bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000;
    V m = __builtin_bit_cast(V, mantissaBits);
    const M high = m > Sqrt2;
    m = Select(high, m * 0.5, m);
    // Shifted as unsigned: a packed arithmetic shift of 64 bits is AVX-512 only.
    const M e = __builtin_bit_cast(M, __builtin_bit_cast(U, bits) >> 52) - 1023 - high;
    const V s = (m - 1) / (m + 1);
    const V s2 = s * s;
    V p = Splat(1.0 / 25);
#pragma GCC unroll 16
    for (int k = 23; k >= 1; k -= 2)
        p = p * s2 + 1.0 / k;
    const V ed = ToDouble(e);
    return ed * Ln2High + (ed * Ln2Low + 2 * s * p);
}

// ln(1 + x) for x > −1, with the rounding of 1 + x corrected.
V Log1p(V x)
{
    const V u = 1 + x;
    return Log(u) + (x - (u - 1)) / u;
}

// arctan x for x ≥ 0: reduced by arctan x = kπ/8 + arctan((x − c)/(1 + xc)), c = tan(kπ/8)
// (for k = 4, −1/x), to |t| ≤ tan(π/16) = 0.199, whose series runs to t^31 (remainder below
// 1e-23).
V Atan(V x)
{
    constexpr double PiOver8 = 0.39269908169872414;
    constexpr double Tan1 = 0.41421356237309503;  // tan(π/8)
    constexpr double Tan3 = 2.4142135623730949;   // tan(3π/8)
    const M k1 = x > 0.19891236737965800;        // tan(π/16)
    const M k2 = x > 0.66817863791929890;        // tan(3π/16)
    const M k3 = x > 1.4966057626654890;         // tan(5π/16)
    const M k4 = x > 5.0273394921258481;         // tan(7π/16)
    const V c = Select(k3, Splat(Tan3), Select(k2, Splat(1), Select(k1, Splat(Tan1), Splat(0))));
    // One division for both reductions.
    const V t = Select(k4, Splat(-1), x - c) / Select(k4, x, 1 + x * c);
    const V k = ToDouble(-(k1 + k2 + k3 + k4));
    const V t2 = t * t;
    V p = Splat(-1.0 / 31);
#pragma GCC unroll 16
    for (int j = 29; j >= 1; j -= 2)
        p = p * t2 + ((j / 2) % 2 == 0 ? 1.0 : -1.0) / j;
    return k * PiOver8 + t * p;
}

template <std::size_t N>
struct Coefficients {
    double value[N];
};

// The series led by zeros up to N terms. The recurrence runs through them without changing
// anything (b1 = b2 = 0 stay), so a shorter series can keep step with a longer one.
template <std::size_t N, std::size_t Terms>
constexpr Coefficients<N> LedByZeros(const double (&c)[Terms])
{
    static_assert(Terms <= N);
    Coefficients<N> led{};
    for (std::size_t k = 0; k < Terms; ++k)
        led.value[N - Terms + k] = c[k];
    return led;
}

// Σ' a_k T_k(t/2) and Σ' b_k T_k(t/2) for every register of a group by Clenshaw's recurrence,
// each as the extended-precision model evaluates it, all of them in step.
template <const auto& A, const auto& B>
void Chebyshev(const Group& t, Group& sumA, Group& sumB)
{
    constexpr std::size_t TermsA = sizeof(A) / sizeof(A[0]);
    constexpr std::size_t TermsB = sizeof(B) / sizeof(B[0]);
    constexpr std::size_t N = TermsA > TermsB ? TermsA : TermsB;
    static constexpr Coefficients<N> a = LedByZeros<N>(A);
    static constexpr Coefficients<N> b = LedByZeros<N>(B);
    Group a0, a1{}, a2{}, b0, b1{}, b2{};
    for (int j = 0; j < Blocks; ++j) {
        a0[j] = Splat(a.value[0]);
        b0[j] = Splat(b.value[0]);
    }
    for (std::size_t k = 1; k < N; ++k) {
#pragma GCC unroll 8
        for (int j = 0; j < Blocks; ++j) {
            a2[j] = a1[j];
            a1[j] = a0[j];
            a0[j] = t[j] * a1[j] - a2[j] + a.value[k];
            b2[j] = b1[j];
            b1[j] = b0[j];
            b0[j] = t[j] * b1[j] - b2[j] + b.value[k];
        }
    }
    for (int j = 0; j < Blocks; ++j) {
        sumA[j] = 0.5 * (a0[j] - a2[j]);
        sumB[j] = 0.5 * (b0[j] - b2[j]);
    }
}

bool Any(const M (&masks)[Blocks])
{
    M any{};
    for (int j = 0; j < Blocks; ++j)
        any |= masks[j];
    return Any(any);
}

// I0(y)K0(y) − I1(y)K1(y) for 0 < y ≤ 709. Above y = 2 the exponentials of I and K cancel
// algebraically: up to y = 8 the term is (cI0·cK0 − y·cI1·cK1)/√y, above it
// (cI0·cK0 − cI1·cK1)/y, with c the expansions' sums.
void DiskTerm(const Group& y, Group& term)
{
    using namespace bessel::coefficients;
    M near[Blocks], middle[Blocks], far[Blocks];
    for (int j = 0; j < Blocks; ++j) {
        near[j] = y[j] <= 2;
        far[j] = y[j] > 8;
        middle[j] = ~near[j] & ~far[j];
        term[j] = V{};
    }
    Group x, t, tk, i0, i1, k0, k1;
    if (Any(near)) {
        for (int j = 0; j < Blocks; ++j) {
            x[j] = Select(near[j], y[j], Splat(1));
            t[j] = x[j] * 0.5 - 2;
            tk[j] = x[j] * x[j] - 2;
        }
        Chebyshev<I0Near, I1Near>(t, i0, i1);
        Chebyshev<K0Near, K1Near>(tk, k0, k1);
#pragma GCC unroll 8
        for (int j = 0; j < Blocks; ++j) {
            const V e = Exp(x[j]);
            const V i0j = e * i0[j];
            const V i1j = i1[j] * x[j] * e;
            const V logHalf = Log(0.5 * x[j]);
            const V k0j = k0[j] - logHalf * i0j;
            const V k1j = logHalf * i1j + k1[j] / x[j];
            term[j] = Select(near[j], i0j * k0j - i1j * k1j, term[j]);
        }
    }
    if (Any(middle)) {
        for (int j = 0; j < Blocks; ++j) {
            x[j] = Select(middle[j], y[j], Splat(4));
            t[j] = x[j] * 0.5 - 2;
            tk[j] = 8 / x[j] - 2;
        }
        Chebyshev<I0Near, I1Near>(t, i0, i1);
        Chebyshev<K0Far, K1Far>(tk, k0, k1);
        for (int j = 0; j < Blocks; ++j)
            term[j] = Select(middle[j], (i0[j] * k0[j] - x[j] * i1[j] * k1[j]) / Sqrt(x[j]), term[j]);
    }
    if (Any(far)) {
        for (int j = 0; j < Blocks; ++j) {
            x[j] = Select(far[j], y[j], Splat(16));
            t[j] = 32 / x[j] - 2;
            tk[j] = 8 / x[j] - 2;
        }
        Chebyshev<I0Far, I1Far>(t, i0, i1);
        Chebyshev<K0Far, K1Far>(tk, k0, k1);
        for (int j = 0; j < Blocks; ++j)
            term[j] = Select(far[j], (i0[j] * k0[j] - i1[j] * k1[j]) / x[j], term[j]);
    }
}

// series() where `small`, direct() elsewhere; each only where some column needs it.
template <class Series, class Direct>
V Piecewise(M small, Series series, Direct direct)
{
    if (!Any(~small))
        return series();
    if (!Any(small))
        return direct();
    return Select(small, series(), direct());
}

// x − arctan x for x ≥ 0 without cancellation: below 0.3 by its series
// x³ Σ (−1)^k x^(2k)/(2k + 3) to x^35 (remainder below 1e-18 relative).
V IsothermalShape(V x)
{
    const M small = x < 0.3;
    const auto series = [&] {
        const V x2 = x * x;
        V p{};
#pragma GCC unroll 20
        for (int j = 35; j >= 3; j -= 2)
            p = p * x2 + ((j - 3) / 2 % 2 == 0 ? 1.0 : -1.0) / j;
        return x2 * x * p;
    };
    return Piecewise(small, series, [&] { return x - Atan(Select(small, Splat(1), x)); });
}

// ln(1 + x) − x/(1 + x) for x > 0 without cancellation: below 0.3 by its series
// x² Σ (−1)^m (m + 1)/(m + 2) x^m to x^37 (remainder below 1e-19 relative).
V NfwShape(V x)
{
    const M small = x < 0.3;
    const auto series = [&] {
        V p{};
#pragma GCC unroll 40
        for (int m = 35; m >= 0; --m)
            p = p * x + (m % 2 == 0 ? 1.0 : -1.0) * (m + 1) / (m + 2);
        return x * x * p;
    };
    return Piecewise(small, series, [&] {
        const V big = Select(small, Splat(1), x);
        return Log1p(big) - big / (1 + big);
    });
}

// 1 − e^(−z)(1 + z) for z ≥ 0 without cancellation: below 0.5 by its series
// z² Σ (−1)^m (m + 1)/(m + 2)! z^m to z^19 (remainder below 1e-19 relative); above 700 it is
// 1 in double precision.
V DiskMassFraction(V z)
{
    const M small = z < 0.5;
    const auto series = [&] {
        V p{};
#pragma GCC unroll 20
        for (int m = 17; m >= 0; --m)
            p = p * z + (m % 2 == 0 ? 1.0 : -1.0) * (m + 1) * InverseFactorial.value[m + 2];
        return z * z * p;
    };
    return Piecewise(small, series, [&] {
        const V big = Select(small, Splat(1), Select(z < 700, z, Splat(700)));
        return 1 - Exp(-big) * (1 + big);
    });
}

// The Width values of a group from `first` on, the last group padded with its last value.
void Load(const double* in, std::size_t first, std::size_t count, Group& x)
{
    if (count == Width) {
        __builtin_memcpy(&x, in + first, sizeof x);
        return;
    }
    for (std::size_t k = 0; k < Width; ++k)
        x[k / Lanes][k % Lanes] = in[first + (k < count ? k : count - 1)];
}

// Runs `group` over the n values of `in` Width at a time; the last group is padded with the
// last value and only its valid columns are stored.
template <class Body>
void ForGroups(const double* in, std::size_t n, Body body)
{
    for (std::size_t first = 0; first < n; first += Width) {
        const std::size_t count = n - first < Width ? n - first : Width;
        Group x;
        Load(in, first, count, x);
        body(x, first, count);
    }
}

void Store(const Group& value, double* out, std::size_t first, std::size_t count)
{
    if (count == Width) {
        __builtin_memcpy(out + first, &value, sizeof value);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        out[first + k] = value[k / Lanes][k % Lanes];
}

[[gnu::flatten]] void DiskVelocitySquared(const double* r, std::size_t n, double aD, double* shape, double* y)
{
    const double factor = static_cast<double>(constants::FourPiG) * aD;
    const double twoAD = 2 * aD;
    ForGroups(r, n, [&](const Group& radius, std::size_t first, std::size_t count) {
        Group argument, safe, term;
        for (int j = 0; j < Blocks; ++j) {
            argument[j] = radius[j] / twoAD;
            // Beyond the expansions' reach the extended-precision model takes over anyway.
            safe[j] = Select(argument[j] <= 709, argument[j], Splat(709));
        }
        DiskTerm(safe, term);
        for (int j = 0; j < Blocks; ++j)
            term[j] *= factor * (argument[j] * argument[j]);
        Store(term, shape, first, count);
        Store(argument, y, first, count);
    });
}

// factor·f(r/length) at each radius.
template <V (*F)(V)>
[[gnu::flatten]] void Scaled(const double* r, std::size_t n, double length, double factor, double* out)
{
    ForGroups(r, n, [&](const Group& radius, std::size_t first, std::size_t count) {
        Group value;
#pragma GCC unroll 8
        for (int j = 0; j < Blocks; ++j)
            value[j] = F(radius[j] / length) * factor;
        Store(value, out, first, count);
    });
}

// M/(4πρ0|aH|³) of a halo profile as a function of x = r/|aH|. The isothermal mass is even in
// aH, and the NFW profile has no negative scale, so |aH| serves both.
template <V (*Shape)(V)>
void HaloMassOf(const double* r, std::size_t n, double aH, double* shape)
{
    const double length = aH < 0 ? -aH : aH;
    Scaled<Shape>(r, n, length, static_cast<double>(constants::FourPi) * length * length * length, shape);
}

// In the order of HaloProfiles().
using HaloMassFunction = void (*)(const double* r, std::size_t n, double aH, double* shape);
constexpr HaloMassFunction HaloMasses[] = {HaloMassOf<IsothermalShape>, HaloMassOf<NfwShape>};
static_assert(sizeof(HaloMasses) / sizeof(HaloMasses[0]) == HaloProfileCount, "a shape for every halo profile");

void HaloMass(const double* r, std::size_t n, double aH, HaloProfile profile, double* shape)
{
    HaloMasses[static_cast<std::size_t>(profile)](r, n, aH, shape);  // not Index(), see above
}

void DiskMass(const double* r, std::size_t n, double aD, double* shape)
{
    Scaled<DiskMassFraction>(r, n, aD, static_cast<double>(constants::TwoPi) * aD * aD, shape);
}

// Lanes values from `first` on, the last register padded with its last value.
V Load(const double* in, std::size_t first, std::size_t count)
{
    V x{};
    if (count == Lanes) {
        __builtin_memcpy(&x, in + first, sizeof x);
        return x;
    }
    for (int k = 0; k < Lanes; ++k)
        x[k] = in[first + (static_cast<std::size_t>(k) < count ? k : count - 1)];
    return x;
}

// Takes its arguments by value: the stores into rows may alias anything.
template <bool Root, bool Signed>
[[gnu::flatten]] bool RowsOf(const RowTerms t, const RowBound bound, std::int32_t zeroRow, std::size_t n, std::int32_t* rows)
{
    M uncertain{};
    for (std::size_t first = 0; first < n; first += Lanes) {
        const std::size_t count = n - first < Lanes ? n - first : Lanes;
        const V positive = Load(t.a, first, count) * t.aFactor + Load(t.b, first, count) * t.bFactor;
        V sum = positive;
        V condition = Splat(1);
        if constexpr (Signed) {
            const V c = Load(t.c, first, count);
            sum = positive + c;
            const V magnitude = Abs(positive) + Abs(c);
            // No 0/0 where all parts are 0, which would raise the invalid flag.
            const M zero = magnitude == 0;
            condition = Select(zero, Splat(1), magnitude / Select(zero, Splat(1), Abs(sum)));
        }
        V p = sum;
        if constexpr (Root)
            p = Sqrt(sum);
        p *= t.scale;
        const V y = Load(t.y, first, count);
        const V nearest = RoundToInteger(p);
        // Written so that NaN, from a negative square or an infinite condition, is never certain.
        const M certain = Opaque(Abs(p) < bound.limit) & Opaque(y <= bound.largestArgument) &
                          Opaque(0.5 - Abs(p - nearest) >
                                 condition * Abs(p) * (bound.base + bound.perY2 * (y * y)) + bound.absolute);
        // The padding lanes repeat the last column, so they add no uncertainty of their own.
        uncertain |= ~certain;
        // Both are integers of at most 31 bits, exact in double.
        const Rows row = __builtin_convertvector(Select(certain, zeroRow - nearest, Splat(UncertainRow)), Rows);
        if (count == Lanes) {
            __builtin_memcpy(rows + first, &row, sizeof row);
        } else {
            for (std::size_t k = 0; k < count; ++k)
                rows[first + k] = row[k];
        }
    }
    return Any(uncertain);
}

bool CertainRows(const RowTerms& terms, const RowBound& bound, std::int32_t zeroRow, std::size_t n,
                 std::int32_t* rows)
{
    if (terms.c)
        return terms.root ? RowsOf<true, true>(terms, bound, zeroRow, n, rows)
                          : RowsOf<false, true>(terms, bound, zeroRow, n, rows);
    return terms.root ? RowsOf<true, false>(terms, bound, zeroRow, n, rows)
                      : RowsOf<false, false>(terms, bound, zeroRow, n, rows);
}

}  // namespace

extern const Shapes shapes;
const Shapes shapes{DiskVelocitySquared, HaloMass, DiskMass, CertainRows};

}  // namespace kernel::ROTATIONSKURVEN_KERNEL
