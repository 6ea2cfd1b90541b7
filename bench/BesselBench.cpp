// SPDX-License-Identifier: GPL-3.0-or-later
// The disk-velocity curve of NGC 3198's isothermal example with the Bessel implementations a
// user might reach for, and their accuracy.
#include "BesselBench.h"

#include "Bessel.h"
#include "Constants.h"
#include "Examples.h"
#include "Plotter.h"

#include <benchmark/benchmark.h>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <specialfunctions.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <vector>

namespace {

using Reference = boost::multiprecision::cpp_bin_float_50;
using NoPromotion = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

// The accuracy sweep: log-spaced arguments over the range the slider positions can reach
// below the asymptotic branch.
constexpr double SmallestArgument = 0.0005;
// At 700 I0 is about 1.5e302 and K0 about 4.7e-306, both still normal doubles; a little further
// on, near y = 710, e^y leaves the range of double.
constexpr double LargestArgument = 700;
constexpr int AccuracySamples = 2000;

// I0(y)K0(y) − I1(y)K1(y) as the disk velocity forms it: the four values in double, the
// products and their difference in extended precision.
template <class Bessel>
long double ProductTerm(double y)
{
    // Casting the first factor makes the whole product extended. The difference cancels: for large
    // y both products approach 1/(2y) while p - q falls as 1/(4y³), so at y = 10 two values near
    // 0.05 leave about 0.00025 and the relative errors of the four doubles grow some 200 times.
    const long double p = static_cast<long double>(Bessel::I0(y)) * Bessel::K0(y);
    const long double q = static_cast<long double>(Bessel::I1(y)) * Bessel::K1(y);
    return p - q;
}

struct Alglib {
    static double I0(double y) { return alglib::besseli0(y); }
    static double I1(double y) { return alglib::besseli1(y); }
    static double K0(double y) { return alglib::besselk0(y); }
    static double K1(double y) { return alglib::besselk1(y); }
};

// ALGLIB's computational core without the wrapper's per-call state and exception frame.
class AlglibCore {
public:
    static double I0(double y) { return alglib_impl::besseli0(y, State()); }
    static double I1(double y) { return alglib_impl::besseli1(y, State()); }
    static double K0(double y) { return alglib_impl::besselk0(y, State()); }
    static double K1(double y) { return alglib_impl::besselk1(y, State()); }

private:
    // Ties ae_state_init and ae_state_clear to one object's lifetime, so the state is set up
    // before its first use and released at program exit.
    struct SharedState {
        alglib_impl::ae_state state;
        SharedState() { alglib_impl::ae_state_init(&state); }
        ~SharedState() { alglib_impl::ae_state_clear(&state); }
    };
    static alglib_impl::ae_state* State()
    {
        // Built on the first call and then shared by all four functions; later calls pay only for
        // the check that it exists.
        static SharedState shared;
        return &shared.state;
    }
};

struct StandardLibrary {
    static double I0(double y) { return std::cyl_bessel_i(0.0, y); }
    static double I1(double y) { return std::cyl_bessel_i(1.0, y); }
    static double K0(double y) { return std::cyl_bessel_k(0.0, y); }
    static double K1(double y) { return std::cyl_bessel_k(1.0, y); }
};

// Under the default policy Boost.Math evaluates a double argument in long double and rounds the
// result; BoostDouble below turns that promotion off.
struct Boost {
    static double I0(double y) { return boost::math::cyl_bessel_i(0, y); }
    static double I1(double y) { return boost::math::cyl_bessel_i(1, y); }
    static double K0(double y) { return boost::math::cyl_bessel_k(0, y); }
    static double K1(double y) { return boost::math::cyl_bessel_k(1, y); }
};

struct BoostDouble {
    static double I0(double y) { return boost::math::cyl_bessel_i(0, y, NoPromotion()); }
    static double I1(double y) { return boost::math::cyl_bessel_i(1, y, NoPromotion()); }
    static double K0(double y) { return boost::math::cyl_bessel_k(0, y, NoPromotion()); }
    static double K1(double y) { return boost::math::cyl_bessel_k(1, y, NoPromotion()); }
};

struct Implementation {
    const char* name;
    long double (*term)(double y);
};

// The order here is the order of both the benchmarks and the accuracy table. The last entry
// bypasses ProductTerm, because the model supplies the finished difference rather than four
// separate values.
constexpr std::array<Implementation, 6> Implementations{{
    {"ALGLIB", ProductTerm<Alglib>},
    {"ALGLIB core, one ae_state", ProductTerm<AlglibCore>},
    {"libstdc++ std::cyl_bessel_i/k", ProductTerm<StandardLibrary>},
    {"Boost.Math", ProductTerm<Boost>},
    {"Boost.Math promote_double<false>", ProductTerm<BoostDouble>},
    {"model: paired Chebyshev series", bessel::DiskBesselTerm},
}};

// The model's DiskVelocity with the Bessel term swapped.
long double DiskVelocityWith(const ModelState& s, long double r, long double (*term)(double))
{
    const long double aD = s.DiskScale;
    // The Bessel functions take a double, so y is rounded first and yl widens that rounded value;
    // the factor y² then belongs to the same argument as the term. With aD = 2 and r = 6, y is 1.5
    // and yl² is 2.25. DiskScale must not be zero.
    const double y = static_cast<double>(r / (aD * 2));
    const long double yl = y;
    return std::sqrt(term(y) * (((constants::FourPiG * s.Sigma0) * aD) * (yl * yl)));
}

// Qt's raster code (the chart pictures, the painted benchmarks) leaves the upper halves of
// the AVX registers in use, which slows legacy SSE code and libm many times over; every
// implementation starts from a clean state.
[[gnu::target("avx")]] void ClearUpperHalvesWithAvx()
{
    __builtin_ia32_vzeroupper();
}

void ClearUpperHalves()
{
    // The check at run time keeps the AVX instruction from being executed on a processor that
    // lacks it; the target attribute confines it to the helper, so the rest needs no AVX build
    // flag.
    if (__builtin_cpu_supports("avx"))
        ClearUpperHalvesWithAvx();
}

Example CurveExample()
{
    return {FindGalaxy("NGC 3198"), HaloProfile::Isothermal};
}

void DiskCurve(benchmark::State& state, long double (*term)(double))
{
    const ModelState s = CurveExample().State();
    std::vector<long double> radii;
    for (int i = 1; i <= ChartGeometry::LastSample; ++i)
        radii.push_back(ChartGeometry::SampleRadius(i));
    std::vector<long double> velocities(radii.size());
    // Radii, model state and output buffer are ready by now, so the timed loop holds only the
    // velocity evaluations.
    ClearUpperHalves();
    for (auto _ : state) {
        for (std::size_t i = 0; i < radii.size(); ++i)
            velocities[i] = DiskVelocityWith(s, radii[i], term);
        // Together these two calls make the stored velocities count as used, so the compiler
        // cannot drop the loop.
        benchmark::DoNotOptimize(velocities.data());
        benchmark::ClobberMemory();
    }
    // Counts samples, not curves, so the reported rate is velocities per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(radii.size()));
}

// The initialiser runs for its side effect, before main starts the benchmarks; the value itself
// carries nothing.
const bool registered = [] {
    for (const Implementation& implementation : Implementations) {
        benchmark::RegisterBenchmark(
            (std::string("BM_DiskCurve/") + implementation.name).c_str(), DiskCurve,
            implementation.term)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

long double ReferenceTerm(double y)
{
    using boost::math::cyl_bessel_i;
    using boost::math::cyl_bessel_k;
    const Reference x = y;
    // The cancellation costs about six digits at y = 700, which leaves over 40 of the 50, far more
    // than long double holds.
    const Reference term = cyl_bessel_i(0, x) * cyl_bessel_k(0, x) - cyl_bessel_i(1, x) * cyl_bessel_k(1, x);
    return static_cast<long double>(term);
}

}  // namespace

void PrintBesselAccuracy(std::ostream& out)
{
    std::vector<double> arguments;
    std::vector<long double> references;
    for (int k = 0; k < AccuracySamples; ++k) {
        // Equal ratios between neighbours: k = 0 gives 0.0005, k = 1999 gives 700, each step a
        // factor of about 1.0071. The 1.0 keeps the exponent from being an integer division.
        const double y = SmallestArgument *
                         std::pow(LargestArgument / SmallestArgument, k / (AccuracySamples - 1.0));
        arguments.push_back(y);
        references.push_back(ReferenceTerm(y));
    }
    out << "Max. relative error of I0K0 - I1K1 for y in " << SmallestArgument << " .. "
        << LargestArgument << " (" << AccuracySamples << " points), and for y <= 10:\n"
        << std::scientific << std::setprecision(2);
    for (const Implementation& implementation : Implementations) {
        long double worst = 0;
        long double worstNear = 0;
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            // The term is positive for every y > 0, so the reference can divide without fabs.
            const long double error =
                std::fabs(implementation.term(arguments[k]) - references[k]) / references[k];
            worst = std::max(worst, error);
            if (arguments[k] <= 10)
                worstNear = std::max(worstNear, error);
        }
        // The longest name has 32 characters, so a width of 34 keeps the columns aligned.
        out << "  " << std::left << std::setw(34) << implementation.name << std::right
            << std::setw(10) << static_cast<double>(worst) << std::setw(10)
            << static_cast<double>(worstNear) << '\n';
    }
    // The number format would otherwise persist in the caller's stream.
    out << std::defaultfloat << std::setprecision(6) << '\n';
}
