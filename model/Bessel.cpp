// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bessel.h"

#include <array>
#include <cmath>
#include <cstddef>

// The Chebyshev expansions of Moshier's Cephes library, which ALGLIB also evaluates. With the
// same coefficients and the same order of operations every value is bit for bit the one
// ALGLIB returns, without ALGLIB's per-call set-up, and the disk term can share the
// exponential, logarithm, square root and I0, I1 between the four functions.

namespace bessel {

namespace {

template <std::size_t N>
using Coefficients = std::array<double, N>;

// exp(−y)·I0(y) on [0, 8], in t = y/2 − 2.
constexpr Coefficients<30> I0Near{
    -4.41534164647933937950E-18, 3.33079451882223809783E-17, -2.43127984654795469359E-16,
    1.71539128555513303061E-15,  -1.16853328779934516808E-14, 7.67618549860493561688E-14,
    -4.85644678311192946090E-13, 2.95505266312963983461E-12, -1.72682629144155570723E-11,
    9.67580903537323691224E-11,  -5.18979560163526290666E-10, 2.65982372468238665035E-9,
    -1.30002500998624804212E-8,  6.04699502254191894932E-8,  -2.67079385394061173391E-7,
    1.11738753912010371815E-6,   -4.41673835845875056359E-6, 1.64484480707288970893E-5,
    -5.75419501008210370398E-5,  1.88502885095841655729E-4,  -5.76375574538582365885E-4,
    1.63947561694133579842E-3,   -4.32430999505057594430E-3, 1.05464603945949983183E-2,
    -2.37374148058994688156E-2,  4.93052842396707084878E-2,  -9.49010970480476444210E-2,
    1.71620901522208775349E-1,   -3.04682672343198398683E-1, 6.76795274409476084995E-1};

// exp(−y)·√y·I0(y) above 8, in t = 32/y − 2.
constexpr Coefficients<25> I0Far{
    -7.23318048787475395456E-18, -4.83050448594418207126E-18, 4.46562142029675999901E-17,
    3.46122286769746109310E-17,  -2.82762398051658348494E-16, -3.42548561967721913462E-16,
    1.77256013305652638360E-15,  3.81168066935262242075E-15,  -9.55484669882830764870E-15,
    -4.15056934728722208663E-14, 1.54008621752140982691E-14,  3.85277838274214270114E-13,
    7.18012445138366623367E-13,  -1.79417853150680611778E-12, -1.32158118404477131188E-11,
    -3.14991652796324136454E-11, 1.18891471078464383424E-11,  4.94060238822496958910E-10,
    3.39623202570838634515E-9,   2.26666899049817806459E-8,   2.04891858946906374183E-7,
    2.89137052083475648297E-6,   6.88975834691682398426E-5,   3.36911647825569408990E-3,
    8.04490411014108831608E-1};

// exp(−y)·I1(y)/y on [0, 8], in t = y/2 − 2.
constexpr Coefficients<29> I1Near{
    2.77791411276104639959E-18,  -2.11142121435816608115E-17, 1.55363195773620046921E-16,
    -1.10559694773538630805E-15, 7.60068429473540693410E-15,  -5.04218550472791168711E-14,
    3.22379336594557470981E-13,  -1.98397439776494371520E-12, 1.17361862988909016308E-11,
    -6.66348972350202774223E-11, 3.62559028155211703701E-10,  -1.88724975172282928790E-9,
    9.38153738649577178388E-9,   -4.44505912879632808065E-8,  2.00329475355213526229E-7,
    -8.56872026469545474066E-7,  3.47025130813767847674E-6,   -1.32731636560394358279E-5,
    4.78156510755005422638E-5,   -1.61760815825896745588E-4,  5.12285956168575772895E-4,
    -1.51357245063125314899E-3,  4.15642294431288815669E-3,   -1.05640848946261981558E-2,
    2.47264490306265168283E-2,   -5.29459812080949914269E-2,  1.02643658689847095384E-1,
    -1.76416518357834055153E-1,  2.52587186443633654823E-1};

// exp(−y)·√y·I1(y) above 8, in t = 32/y − 2.
constexpr Coefficients<25> I1Far{
    7.51729631084210481353E-18,  4.41434832307170791151E-18,  -4.65030536848935832153E-17,
    -3.20952592199342395980E-17, 2.96262899764595013876E-16,  3.30820231092092828324E-16,
    -1.88035477551078244854E-15, -3.81440307243700780478E-15, 1.04202769841288027642E-14,
    4.27244001671195135429E-14,  -2.10154184277266431302E-14, -4.08355111109219731823E-13,
    -7.19855177624590851209E-13, 2.03562854414708950722E-12,  1.41258074366137813316E-11,
    3.25260358301548823856E-11,  -1.89749581235054123450E-11, -5.58974346219658380687E-10,
    -3.83538038596423702205E-9,  -2.63146884688951950684E-8,  -2.51223623787020892529E-7,
    -3.88256480887769039346E-6,  -1.10588938762623716291E-4,  -9.76109749136146840777E-3,
    7.78576235018280120474E-1};

// K0(y) + ln(y/2)·I0(y) on [0, 2], in t = y² − 2.
constexpr Coefficients<10> K0Near{
    1.37446543561352307156E-16, 4.25981614279661018399E-14, 1.03496952576338420167E-11,
    1.90451637722020886025E-9,  2.53479107902614945675E-7,  2.28621210311945178607E-5,
    1.26461541144692592338E-3,  3.59799365153615016266E-2,  3.44289899924628486886E-1,
    -5.35327393233902768720E-1};

// exp(y)·√y·K0(y) above 2, in t = 8/y − 2.
constexpr Coefficients<25> K0Far{
    5.30043377268626276149E-18,  -1.64758043015242134646E-17, 5.21039150503902756861E-17,
    -1.67823109680541210385E-16, 5.51205597852431940784E-16,  -1.84859337734377901440E-15,
    6.34007647740507060557E-15,  -2.22751332699166985548E-14, 8.03289077536357521100E-14,
    -2.98009692317273043925E-13, 1.14034058820847496303E-12,  -4.51459788337394416547E-12,
    1.85594911495471785253E-11,  -7.95748924447710747776E-11, 3.57739728140030116597E-10,
    -1.69753450938905987466E-9,  8.57403401741422608519E-9,   -4.66048989768794782956E-8,
    2.76681363944501510342E-7,   -1.83175552271911948767E-6,  1.39498137188764993662E-5,
    -1.28495495816278026384E-4,  1.56988388573005337491E-3,   -3.14481013119645005427E-2,
    2.44030308206595545468E0};

// y·(K1(y) − ln(y/2)·I1(y)) on [0, 2], in t = y² − 2.
constexpr Coefficients<11> K1Near{
    -7.02386347938628759343E-18, -2.42744985051936593393E-15, -6.66690169419932900609E-13,
    -1.41148839263352776110E-10, -2.21338763073472585583E-8,  -2.43340614156596823496E-6,
    -1.73028895751305206302E-4,  -6.97572385963986435018E-3,  -1.22611180822657148235E-1,
    -3.53155960776544875667E-1,  1.52530022733894777053E0};

// exp(y)·√y·K1(y) above 2, in t = 8/y − 2.
constexpr Coefficients<25> K1Far{
    -5.75674448366501715755E-18, 1.79405087314755922667E-17,  -5.68946255844285935196E-17,
    1.83809354436663880070E-16,  -6.05704724837331885336E-16, 2.03870316562433424052E-15,
    -7.01983709041831346144E-15, 2.47715442448130437068E-14,  -8.97670518232499435011E-14,
    3.34841966607842919884E-13,  -1.28917396095102890680E-12, 5.13963967348173025100E-12,
    -2.12996783842756842877E-11, 9.21831518760500529508E-11,  -4.19035475934189648750E-10,
    2.01504975519703286596E-9,   -1.03457624656780970260E-8,  5.74108412545004946722E-8,
    -3.50196060308781257119E-7,  2.40648494783721712015E-6,   -1.93619797416608296024E-5,
    1.95215518471351631108E-4,   -2.85781685962277938680E-3,  1.03923736576817238437E-1,
    2.72062619048444266945E0};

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

// The same expansions for four arguments in one AVX register each, every value bit for bit
// as above.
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
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ClearUpperHalves();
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
    static const bool avx = __builtin_cpu_supports("avx");
    std::size_t k = 0;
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
    for (; k < y.size(); ++k)
        terms[k] = DiskBesselTerm(y[k]);
}

}  // namespace bessel
