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
using V = double __attribute__((vector_size(Lanes * sizeof(double))));
using M = std::int64_t __attribute__((vector_size(Lanes * sizeof(double))));
using U = std::uint64_t __attribute__((vector_size(Lanes * sizeof(double))));
using Rows = std::int32_t __attribute__((vector_size(Lanes * sizeof(std::int32_t))));

V Splat(double x)
{
    return V{} + x;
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
    m = high ? m * 0.5 : m;
    // Shifted as unsigned: a packed arithmetic shift of 64 bits is AVX-512 only.
    const M e = __builtin_bit_cast(M, __builtin_bit_cast(U, bits) >> 52) - 1023 - high;
    const V s = (m - 1) / (m + 1);
    const V s2 = s * s;
    V p = Splat(1.0 / 25);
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
    const V c = k3 ? Splat(Tan3) : (k2 ? Splat(1) : (k1 ? Splat(Tan1) : Splat(0)));
    V t = (x - c) / (1 + x * c);
    t = k4 ? -1 / x : t;
    const V k = ToDouble(-(k1 + k2 + k3 + k4));
    const V t2 = t * t;
    V p = Splat(-1.0 / 31);
    for (int j = 29; j >= 1; j -= 2)
        p = p * t2 + ((j / 2) % 2 == 0 ? 1.0 : -1.0) / j;
    return k * PiOver8 + t * p;
}

// Σ' c_k T_k(t/2) by Clenshaw's recurrence, as the extended-precision model evaluates it.
template <std::size_t N>
V Chebyshev(V t, const double (&c)[N])
{
    V b0 = Splat(c[0]);
    V b1{};
    V b2{};
    for (std::size_t k = 1; k < N; ++k) {
        b2 = b1;
        b1 = b0;
        b0 = t * b1 - b2 + c[k];
    }
    return 0.5 * (b0 - b2);
}

// I0(y)K0(y) − I1(y)K1(y) for 0 < y ≤ 709. Above y = 2 the exponentials of I and K cancel
// algebraically: up to y = 8 the term is (cI0·cK0 − y·cI1·cK1)/√y, above it
// (cI0·cK0 − cI1·cK1)/y, with c the expansions' sums.
V DiskTerm(V y)
{
    using namespace bessel::coefficients;
    const M near = y <= 2;
    const M far = y > 8;
    const M middle = ~near & ~far;
    V term{};
    if (Any(near)) {
        const V x = near ? y : 1;
        const V e = Exp(x);
        const V t = x * 0.5 - 2;
        const V i0 = e * Chebyshev(t, I0Near);
        const V i1 = Chebyshev(t, I1Near) * x * e;
        const V tk = x * x - 2;
        const V logHalf = Log(0.5 * x);
        const V k0 = Chebyshev(tk, K0Near) - logHalf * i0;
        const V k1 = logHalf * i1 + Chebyshev(tk, K1Near) / x;
        term = near ? i0 * k0 - i1 * k1 : term;
    }
    if (Any(middle)) {
        const V x = middle ? y : 4;
        const V t = x * 0.5 - 2;
        const V tk = 8 / x - 2;
        const V value = (Chebyshev(t, I0Near) * Chebyshev(tk, K0Far) -
                         x * Chebyshev(t, I1Near) * Chebyshev(tk, K1Far)) / Sqrt(x);
        term = middle ? value : term;
    }
    if (Any(far)) {
        const V x = far ? y : 16;
        const V ti = 32 / x - 2;
        const V tk = 8 / x - 2;
        const V value = (Chebyshev(ti, I0Far) * Chebyshev(tk, K0Far) -
                         Chebyshev(ti, I1Far) * Chebyshev(tk, K1Far)) / x;
        term = far ? value : term;
    }
    return term;
}

// series() where `small`, direct() elsewhere; each only where some column needs it.
template <class Series, class Direct>
V Piecewise(M small, Series series, Direct direct)
{
    if (!Any(~small))
        return series();
    if (!Any(small))
        return direct();
    return small ? series() : direct();
}

// x − arctan x for x ≥ 0 without cancellation: below 0.3 by its series
// x³ Σ (−1)^k x^(2k)/(2k + 3) to x^35 (remainder below 1e-18 relative).
V IsothermalShape(V x)
{
    const M small = x < 0.3;
    const auto series = [&] {
        const V x2 = x * x;
        V p{};
        for (int j = 35; j >= 3; j -= 2)
            p = p * x2 + ((j - 3) / 2 % 2 == 0 ? 1.0 : -1.0) / j;
        return x2 * x * p;
    };
    return Piecewise(small, series, [&] { return x - Atan(small ? 1 : x); });
}

// ln(1 + x) − x/(1 + x) for x > 0 without cancellation: below 0.3 by its series
// x² Σ (−1)^m (m + 1)/(m + 2) x^m to x^37 (remainder below 1e-19 relative).
V NfwShape(V x)
{
    const M small = x < 0.3;
    const auto series = [&] {
        V p{};
        for (int m = 35; m >= 0; --m)
            p = p * x + (m % 2 == 0 ? 1.0 : -1.0) * (m + 1) / (m + 2);
        return x * x * p;
    };
    return Piecewise(small, series, [&] {
        const V big = small ? 1 : x;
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
        for (int m = 17; m >= 0; --m)
            p = p * z + (m % 2 == 0 ? 1.0 : -1.0) * (m + 1) * InverseFactorial.value[m + 2];
        return z * z * p;
    };
    return Piecewise(small, series, [&] {
        const V big = small ? 1 : (z < 700 ? z : 700);
        return 1 - Exp(-big) * (1 + big);
    });
}

// Lanes values from `first` on, the last block padded with its last value.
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

// Runs `block` over the n values of `in` Lanes at a time; the last block is padded with the
// last value and only its valid lanes are stored.
template <class Block>
void ForBlocks(const double* in, std::size_t n, Block block)
{
    for (std::size_t first = 0; first < n; first += Lanes) {
        const std::size_t count = n - first < Lanes ? n - first : Lanes;
        block(Load(in, first, count), first, count);
    }
}

void Store(V value, double* out, std::size_t first, std::size_t count)
{
    if (count == Lanes) {
        __builtin_memcpy(out + first, &value, sizeof value);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        out[first + k] = value[k];
}

void DiskVelocitySquared(const double* r, std::size_t n, double aD, double* shape, double* y)
{
    const double factor = static_cast<double>(constants::FourPiG) * aD;
    const double twoAD = 2 * aD;
    ForBlocks(r, n, [&](V radius, std::size_t first, std::size_t count) {
        const V argument = radius / twoAD;
        // Beyond the expansions' reach the extended-precision model takes over anyway.
        const V safe = argument <= 709 ? argument : 709;
        Store(DiskTerm(safe) * (factor * (argument * argument)), shape, first, count);
        Store(argument, y, first, count);
    });
}

// M/(4πρ0|aH|³) of each profile as a function of x = r/|aH|, in the order of HaloProfiles().
// The isothermal mass is even in aH, and the NFW profile has no negative scale, so |aH| serves
// both.
using HaloShape = V (*)(V x);
constexpr HaloShape HaloShapes[] = {IsothermalShape, NfwShape};
static_assert(sizeof(HaloShapes) / sizeof(HaloShapes[0]) == HaloProfileCount, "a shape for every halo profile");

void HaloMass(const double* r, std::size_t n, double aH, HaloProfile profile, double* shape)
{
    const double length = aH < 0 ? -aH : aH;
    const double cube = static_cast<double>(constants::FourPi) * length * length * length;
    const HaloShape f = HaloShapes[static_cast<std::size_t>(profile)];  // not Index(), see above
    ForBlocks(r, n, [&](V radius, std::size_t first, std::size_t count) {
        Store(f(radius / length) * cube, shape, first, count);
    });
}

void DiskMass(const double* r, std::size_t n, double aD, double* shape)
{
    const double area = static_cast<double>(constants::TwoPi) * aD * aD;
    ForBlocks(r, n, [&](V radius, std::size_t first, std::size_t count) {
        Store(DiskMassFraction(radius / aD) * area, shape, first, count);
    });
}

// Takes its arguments by value: the stores into rows may alias anything.
template <bool Root, bool Signed>
bool RowsOf(const RowTerms t, const RowBound bound, std::int32_t zeroRow, std::size_t n, std::int32_t* rows)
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
            condition = zero ? Splat(1) : magnitude / (zero ? Splat(1) : Abs(sum));
        }
        V p = sum;
        if constexpr (Root)
            p = Sqrt(sum);
        p *= t.scale;
        const V y = Load(t.y, first, count);
        const V nearest = RoundToInteger(p);
        // Written so that NaN, from a negative square or an infinite condition, is never certain.
        const M certain = (Abs(p) < bound.limit) & (y <= bound.largestArgument) &
                          (0.5 - Abs(p - nearest) > condition * Abs(p) * (bound.base + bound.perY2 * (y * y)) +
                                                        bound.absolute);
        // The padding lanes repeat the last column, so they add no uncertainty of their own.
        uncertain |= ~certain;
        // Both are integers of at most 31 bits, exact in double.
        const Rows row = __builtin_convertvector(certain ? zeroRow - nearest : Splat(UncertainRow), Rows);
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
