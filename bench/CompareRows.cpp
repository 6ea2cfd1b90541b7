// SPDX-License-Identifier: GPL-3.0-or-later
// The exactness check of the double-precision estimates: the rows of every curve must equal
// those of the extended-precision model, over every ScrollBar1 × ScrollBar2 position (both
// velocity scales and mass mode), every ScrollBar4 position with both profiles over a sweep of
// ScrollBar3, and random states of all four sliders, every galaxy and the gas on or off. The budget's texts and bars never take
// the estimates. Also measures how close the shapes come to the bound the plotter allows them,
// and checks the bound's premise A/T ≤ 2 + 2y² of the disk term. The instruction set is the
// one ROTATIONSKURVEN_SIMD names ("sse2", "avx2", "avx512") or the best available.
// Usage: rotationskurven-compare-rows [ScrollBar3 stride, default 25] [random states, 200000]
//        [ScrollBar1 stride, default 1]
#include "Bessel.h"
#include "Catalogue.h"
#include "ChartGeometry.h"
#include "ClassroomGas.h"
#include "Constants.h"
#include "CurveKernel.h"
#include "Domain.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Parameters.h"
#include "Plotter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Galaxies of both velocity scales, 0.00238 and 0.001904 px per m/s.
const std::array<const GalaxyProfile*, 2> ScaleGalaxies{FindGalaxy("NGC 3198"), FindGalaxy("NGC 2903")};

struct Tally {
    long long states = 0;
    long long curves = 0;
    long long differing = 0;
    double worstRatio = 0;  // largest |estimate − extended| / bound of a shape
};

ModelState StateOf(int p1, int p2, int p3, int p4, HaloProfile profile)
{
    ModelState s;
    ApplyParameters(s, ParametersFromPositions({p1, p2, p3, p4}, profile));
    return s;
}

void Compare(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode, bool components, bool mond,
             Tally& tally, const char* what)
{
    const std::vector<Curve> fast = ComputeCurves(s, galaxy, mode, components, mond);
    const std::vector<Curve> exact = ExtendedPrecisionCurves(s, galaxy, mode, components, mond);
    ++tally.states;
    tally.curves += static_cast<long long>(exact.size());
    if (fast != exact) {
        ++tally.differing;
        if (tally.differing <= 10) {
            std::printf("DIFFERENT (%s): Sigma0 %.6Lg aD %.6Lg rho0 %.6Lg aH %.6Lg %s %s%s\n", what, s.Sigma0,
                        s.DiskScale, s.HaloDensity, s.HaloScale, std::string(Entry(s.Halo).keyword).c_str(),
                        std::string(galaxy.name).c_str(), s.Gas ? " gas" : "");
        }
    }
}

std::array<double, ChartGeometry::LastSample> Radii()
{
    std::array<double, ChartGeometry::LastSample> r;
    for (int i = 1; i <= ChartGeometry::LastSample; ++i)
        r[i - 1] = static_cast<double>(ChartGeometry::SampleRadius(i));
    return r;
}

void Ratio(double estimate, long double exact, double y, Tally& tally)
{
    const double ratio = static_cast<double>(std::fabs(estimate - exact)) / EstimateBound(estimate, y);
    tally.worstRatio = std::max(tally.worstRatio, ratio);
}

// The shapes of one disk scale against the extended-precision model, at Σ0 = 1 and the larger
// velocity scale (ratios do not depend on either).
void DiskShapeRatios(const ModelState& s, Tally& tally)
{
    static const auto r = Radii();
    std::array<double, ChartGeometry::LastSample> shape;
    std::array<double, ChartGeometry::LastSample> y;
    std::array<double, ChartGeometry::LastSample> mass;
    const double aD = static_cast<double>(s.DiskScale);
    kernel::ActiveShapes().diskVelocitySquared(r.data(), r.size(), aD, shape.data(), y.data());
    kernel::ActiveShapes().diskMass(r.data(), r.size(), aD, mass.data());
    const double scale = static_cast<double>(ScaleGalaxies[0]->velocityChart.plotScale);
    for (int i = 1; i <= ChartGeometry::LastSample; ++i) {
        const int k = i - 1;
        if (y[k] > 700)
            continue;
        const long double radius = ChartGeometry::SampleRadius(i);
        Ratio(std::sqrt(static_cast<double>(s.Sigma0) * shape[k]) * scale, DiskVelocity(s, radius) * scale, y[k],
              tally);
        Ratio(static_cast<double>(s.Sigma0) * mass[k] * static_cast<double>(MassChartScale.plotScale),
              DiskMassWithin(s, radius) * MassChartScale.plotScale, 0, tally);
    }
}

void HaloShapeRatios(const ModelState& s, Tally& tally)
{
    static const auto r = Radii();
    std::array<double, ChartGeometry::LastSample> shape;
    kernel::ActiveShapes().haloMass(r.data(), r.size(), static_cast<double>(s.HaloScale), s.Halo, shape.data());
    for (int i = 1; i <= ChartGeometry::LastSample; ++i) {
        const long double radius = ChartGeometry::SampleRadius(i);
        Ratio(static_cast<double>(s.HaloDensity) * shape[i - 1] * static_cast<double>(MassChartScale.plotScale),
              HaloMassWithin(s, radius) * MassChartScale.plotScale, 0, tally);
    }
}

// A/T ≤ 2 + 2y² for the term T = I0K0 − I1K1 with A = I0K0, on a log grid up to y = 700.
bool TermPremiseHolds()
{
    double worst = 0;
    for (double y = 1e-4; y <= 700; y *= 1.0001) {
        const long double a = static_cast<long double>(bessel::I0(y)) * bessel::K0(y);
        const long double t = bessel::DiskBesselTerm(y);
        worst = std::max(worst, static_cast<double>(a / t / (2 + 2 * y * y)));
    }
    std::printf("A/T / (2 + 2y^2) at most %.3f for 1e-4 <= y <= 700\n", worst);
    return worst <= 1;
}

void Report(const char* name, const Tally& tally, double seconds)
{
    std::printf("%-36s %9lld states %10lld curves %lld differing  (%.0f s)\n", name, tally.states, tally.curves,
                tally.differing, seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    const int stride3 = argc > 1 ? std::atoi(argv[1]) : 25;
    const long long randomStates = argc > 2 ? std::atoll(argv[2]) : 200000;
    const int stride1 = argc > 3 ? std::atoi(argv[3]) : 1;
    std::printf("Instruction set: %s\n", std::string(kernel::Name(kernel::Active())).c_str());
    bool ok = TermPremiseHolds();
    const auto& r1 = SliderRanges[0];
    const auto& r2 = SliderRanges[1];
    const auto& r3 = SliderRanges[2];
    const auto& r4 = SliderRanges[3];
    using Clock = std::chrono::steady_clock;

    Tally shapes;
    Tally disk;
    auto start = Clock::now();
    for (int p2 = r2.minimum; p2 <= r2.maximum; ++p2) {
        const ModelState unit = StateOf(100, p2, -233, 105, HaloProfile::Isothermal);
        if (unit.DiskScale > 0)
            DiskShapeRatios(unit, shapes);
        for (int p1 = r1.minimum; p1 <= r1.maximum; p1 += stride1) {
            const ModelState s = StateOf(p1, p2, -233, 105, HaloProfile::Isothermal);
            for (const GalaxyProfile* galaxy : ScaleGalaxies)
                Compare(s, *galaxy, CurveMode::Velocity, true, false, disk, "disk sweep");
            Compare(s, *ScaleGalaxies[0], CurveMode::Mass, true, false, disk, "disk sweep");
        }
    }
    Report("ScrollBar1 x ScrollBar2", disk, std::chrono::duration<double>(Clock::now() - start).count());

    Tally halo;
    start = Clock::now();
    for (int p4 = r4.minimum; p4 <= r4.maximum; ++p4) {
        for (const HaloProfileEntry& entry : HaloProfiles()) {
            const ModelState unit = StateOf(138, 39, 0, p4, entry.profile);
            if (HaloDefined(unit))
                HaloShapeRatios(unit, shapes);
            for (int p3 = r3.minimum; p3 <= r3.maximum; p3 += stride3) {
                const ModelState s = StateOf(138, 39, p3, p4, entry.profile);
                Compare(s, *ScaleGalaxies[p4 & 1], CurveMode::Velocity, true, false, halo, "halo sweep");
                Compare(s, *ScaleGalaxies[0], CurveMode::Mass, true, false, halo, "halo sweep");
            }
        }
    }
    Report("ScrollBar4 x profiles x ScrollBar3", halo, std::chrono::duration<double>(Clock::now() - start).count());

    Tally random;
    start = Clock::now();
    std::mt19937_64 engine(20261215);
    const auto uniform = [&](const SliderRange& range) {
        return std::uniform_int_distribution<int>(range.minimum, range.maximum)(engine);
    };
    for (long long k = 0; k < randomStates; ++k) {
        const GalaxyProfile& galaxy = Galaxies()[static_cast<std::size_t>(k) % Galaxies().size()];
        const HaloProfile profile = HaloProfiles()[static_cast<std::size_t>(k / 4) % HaloProfileCount].profile;
        const GasComponent* gas = (k / 8) % 2 == 0 ? ClassroomGas(galaxy) : nullptr;
        const ModelState s = StateAt(galaxy, {uniform(r1), uniform(r2), uniform(r3), uniform(r4)}, profile, gas);
        Compare(s, galaxy, k % 3 == 2 ? CurveMode::Mass : CurveMode::Velocity, k % 3 == 0, k % 7 == 0, random,
                "random");
    }
    Report("random states", random, std::chrono::duration<double>(Clock::now() - start).count());

    std::printf("largest |estimate - extended| / bound of the shapes: %.3g (bound margin %.0f x)\n",
                shapes.worstRatio, 1 / shapes.worstRatio);
    ok = ok && disk.differing == 0 && halo.differing == 0 && random.differing == 0 && shapes.worstRatio < 1;
    std::printf(ok ? "Every row equals the extended-precision row.\n" : "FAILED\n");
    return ok ? 0 : 1;
}
