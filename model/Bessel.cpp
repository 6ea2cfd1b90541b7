// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bessel.h"

#include "BesselCoefficients.h"

#include <array>
#include <cmath>
#include <cstddef>

// The Chebyshev expansions of BesselCoefficients.h, which ALGLIB also evaluates. With the same
// coefficients and the same order of operations every value is bit for bit the one ALGLIB
// returns, without ALGLIB's per-call set-up, and the disk term can share the
// exponential, logarithm, square root and I0, I1 between the four functions.

namespace bessel {

namespace {

template <std::size_t N>
using Coefficients = double[N];

using namespace coefficients;

// Where the expansions of I0, I1 and of K0, K1 change.
constexpr double FirstKindSplit = 8;
constexpr double SecondKindSplit = 2;

// The two orders' series of the same argument are evaluated side by side in the two lanes of
// one SIMD register. The shorter series gets leading zeros, which leave Clenshaw's recurrence
// bit for bit as it is.
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

template <std::size_t N>
using SeriesPair = std::array<Lanes, N>;

template <std::size_t N, std::size_t A, std::size_t B>
constexpr SeriesPair<N> Pair(const Coefficients<A>& order0, const Coefficients<B>& order1)
{
    static_assert(A <= N && B <= N);
    SeriesPair<N> pair{};
    for (std::size_t k = 0; k < N; ++k)
        pair[k] = Lanes{k >= N - A ? order0[k - (N - A)] : 0, k >= N - B ? order1[k - (N - B)] : 0};
    return pair;
}

constexpr auto I0I1Near = Pair<30>(I0Near, I1Near);
constexpr auto I0I1Far = Pair<25>(I0Far, I1Far);
constexpr auto K0K1Near = Pair<11>(K0Near, K1Near);
constexpr auto K0K1Far = Pair<25>(K0Far, K1Far);

// Σ' c_k T_k(t/2) for both lanes by Clenshaw's recurrence, highest order first; t/2 lies in
// [−1, 1].
template <std::size_t N>
Lanes Chebyshev(double t, const SeriesPair<N>& c)
{
    const Lanes tt{t, t};
    Lanes b0 = c[0];
    Lanes b1{};
    Lanes b2{};
    for (std::size_t k = 1; k < N; ++k) {
        b2 = b1;
        b1 = b0;
        b0 = tt * b1 - b2 + c[k];
    }
    return 0.5 * (b0 - b2);
}

// The functions of orders 0 and 1 of one argument.
struct Orders {
    double order0;
    double order1;
};

// I0 and I1 for 0 ≤ x ≤ OverflowArgument, sharing one exponential.
Orders FirstKind(double x)
{
    const double e = std::exp(x);
    if (x <= FirstKindSplit) {
        const Lanes c = Chebyshev(x / 2 - 2, I0I1Near);
        return {e * c[0], c[1] * x * e};
    }
    const Lanes c = Chebyshev(32 / x - 2, I0I1Far);
    const double root = std::sqrt(x);
    return {e * c[0] / root, e * c[1] / root};
}

// K0 and K1 for 0 < y ≤ 2, from I0 and I1 of the same y.
Orders SecondKindNear(double y, const Orders& first)
{
    const Lanes c = Chebyshev(y * y - 2, K0K1Near);
    const double logHalf = std::log(0.5 * y);
    return {c[0] - logHalf * first.order0, logHalf * first.order1 + c[1] / y};
}

// K0 and K1 for y > 2, sharing one exponential and one square root.
Orders SecondKindFar(double y)
{
    const Lanes c = Chebyshev(8 / y - 2, K0K1Far);
    const double e = std::exp(-y);
    const double root = std::sqrt(y);
    return {e * c[0] / root, e * c[1] / root};
}

Orders SecondKind(double y)
{
    return y <= SecondKindSplit ? SecondKindNear(y, FirstKind(y)) : SecondKindFar(y);
}

#ifndef __wasm__
// The same expansions for four arguments in one AVX register each, every value bit for bit
// as above. WebAssembly has no AVX: there every argument takes the path above.
using Quad = double __attribute__((vector_size(4 * sizeof(double))));

template <std::size_t N>
[[gnu::target("avx"), gnu::always_inline]] inline Quad Chebyshev(Quad t, const Coefficients<N>& c)
{
    Quad b0 = Quad{} + c[0];
    Quad b1{};
    Quad b2{};
    for (std::size_t k = 1; k < N; ++k) {
        b2 = b1;
        b1 = b0;
        b0 = t * b1 - b2 + c[k];
    }
    return 0.5 * (b0 - b2);
}

template <class Function>
[[gnu::target("avx"), gnu::always_inline]] inline Quad EachLane(const Quad& x, Function function)
{
    return Quad{function(x[0]), function(x[1]), function(x[2]), function(x[3])};
}

// Four arguments whose I and K expansions are the same: near 0 or far as `farI`, `farK`.
[[gnu::target("avx")]] void QuadTerms(const double* arguments, long double* terms, bool farI, bool farK)
{
    const Quad y{arguments[0], arguments[1], arguments[2], arguments[3]};
    const Quad e = EachLane(y, [](double x) { return std::exp(x); });
    const Quad root = EachLane(y, [](double x) { return std::sqrt(x); });
    Quad i0;
    Quad i1;
    if (!farI) {
        const Quad t = y / 2 - 2;
        i0 = e * Chebyshev(t, I0Near);
        i1 = Chebyshev(t, I1Near) * y * e;
    } else {
        const Quad t = 32 / y - 2;
        i0 = e * Chebyshev(t, I0Far) / root;
        i1 = e * Chebyshev(t, I1Far) / root;
    }
    Quad k0;
    Quad k1;
    if (!farK) {
        const Quad t = y * y - 2;
        const Quad logHalf = EachLane(y, [](double x) { return std::log(0.5 * x); });
        k0 = Chebyshev(t, K0Near) - logHalf * i0;
        k1 = logHalf * i1 + Chebyshev(t, K1Near) / y;
    } else {
        const Quad t = 8 / y - 2;
        const Quad decay = EachLane(y, [](double x) { return std::exp(-x); });
        k0 = decay * Chebyshev(t, K0Far) / root;
        k1 = decay * Chebyshev(t, K1Far) / root;
    }
    for (int lane = 0; lane < 4; ++lane) {
        const long double p = static_cast<long double>(i0[lane]) * k0[lane];
        const long double q = static_cast<long double>(i1[lane]) * k1[lane];
        terms[lane] = p - q;
    }
}

// Until the upper halves of the AVX registers are cleared, legacy SSE code like this and
// libm's exp and log run many times slower; the toolkit's raster code (fills, image copies)
// leaves them in use.
[[gnu::target("avx")]] void ClearUpperHalves()
{
    __builtin_ia32_vzeroupper();
}
#endif

}  // namespace

double I0(double y)
{
    return FirstKind(std::fabs(y)).order0;
}

double I1(double y)
{
    const double value = FirstKind(std::fabs(y)).order1;
    return y < 0 ? -value : value;
}

double K0(double y)
{
    return SecondKind(y).order0;
}

double K1(double y)
{
    return SecondKind(y).order1;
}

long double DiskBesselTerm(double y)
{
#ifndef __wasm__
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ClearUpperHalves();
#endif
    if (y > OverflowArgument)
        return AsymptoticDiskTerm(y);
    const Orders i = FirstKind(y);
    const Orders k = y <= SecondKindSplit ? SecondKindNear(y, i) : SecondKindFar(y);
    const long double p = static_cast<long double>(i.order0) * k.order0;
    const long double q = static_cast<long double>(i.order1) * k.order1;
    return p - q;
}

void DiskBesselTerms(std::span<const double> y, std::span<long double> terms)
{
    std::size_t k = 0;
#ifndef __wasm__
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        for (; k + 4 <= y.size(); k += 4) {
            const double* four = &y[k];
            const bool farI = four[0] > FirstKindSplit;
            const bool farK = four[0] > SecondKindSplit;
            bool shared = true;
            for (int lane = 0; lane < 4; ++lane) {
                shared = shared && four[lane] <= OverflowArgument &&
                         (four[lane] > FirstKindSplit) == farI && (four[lane] > SecondKindSplit) == farK;
            }
            if (shared) {
                QuadTerms(four, &terms[k], farI, farK);
            } else {
                for (int lane = 0; lane < 4; ++lane)
                    terms[k + lane] = DiskBesselTerm(four[lane]);
            }
        }
    }
#endif
    for (; k < y.size(); ++k)
        terms[k] = DiskBesselTerm(y[k]);
}

}  // namespace bessel
