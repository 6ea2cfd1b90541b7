// SPDX-License-Identifier: GPL-3.0-or-later
// Goodness of fit, the best fit and the MOND comparison.
#include "ClassroomGas.h"
#include "Constants.h"
#include "Fit.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "TestNames.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Chi2, SumsWeightedResidualsOfPointsWithErrorBars)
{
    const ObservedPoint points[] = {
        {0, 0, ErrorBar{0, 0}, 1.0, 100.0, 2.0},
        {0, 0, ErrorBar{0, 0}, 2.0, 110.0, 5.0},
        {0, 0, std::nullopt, 3.0, 500.0, std::nullopt},  // no bar: left out
        {0, 0, ErrorBar{0, 0}, 4.0, 120.0, 1.0},
    };
    // v(r) = 100 km/s + 1 km/s per kpc: residuals (100 − 101)/2, (110 − 102)/5, (120 − 104)/1.
    const FitQuality q = Chi2(points, [](long double r) {
        return 100000 + 1000 * r / constants::Kiloparsec;
    });
    EXPECT_EQ(q.points, 3);
    EXPECT_NEAR(q.chi2, 0.25 + 2.56 + 256.0, 1e-9);
    EXPECT_NEAR(q.chi2PerPoint, (0.25 + 2.56 + 256.0) / 3, 1e-9);
}

TEST(Chi2, NoFitWhereTheModelCannotComputeTheCurve)
{
    const GalaxyProfile& galaxy = Galaxies()[0];
    ModelState s = StateAt(galaxy, {138, -200, -233, 105}, HaloProfile::Isothermal);
    EXPECT_FALSE(TotalVelocityFit(s, galaxy));
    EXPECT_FALSE(MondFit(s, galaxy));
    s = StateAt(galaxy, {138, 39, -233, -500}, HaloProfile::Isothermal);
    EXPECT_FALSE(TotalVelocityFit(s, galaxy));
    EXPECT_TRUE(MondFit(s, galaxy));
}

TEST(Chi2, TextUsesTheSeparatorAndCountsThePoints)
{
    EXPECT_EQ(FitText(FitQuality{28, 51.52, 1.84}, ","), "χ²/N = 1,84 (28 Messpunkte)");
    EXPECT_EQ(FitText(FitQuality{33, 1e3, 1234.567}, "."), "χ²/N = 1234.57 (33 Messpunkte)");
    EXPECT_EQ(FitText(std::nullopt, ","), "χ²/N = –");
}

// After a fit the text divides by the degrees of freedom N − k and says so.
TEST(Chi2, TextAfterAFitDividesByTheDegreesOfFreedom)
{
    EXPECT_EQ(FitText(FitQuality{28, 51.52, 1.84}, ",", 4), "χ²/(N−4) = 2,15 (28 Messpunkte)");
    EXPECT_EQ(FitText(FitQuality{31, 29.0, 29.0 / 31}, ".", 2), "χ²/(N−2) = 1.00 (31 Messpunkte)");
    EXPECT_EQ(FitText(FitQuality{2, 3.0, 1.5}, ",", 2), "χ²/(N−2) = –");
    EXPECT_EQ(FitText(std::nullopt, ",", 4), "χ²/(N−4) = –");
    EXPECT_DOUBLE_EQ(*ReducedChi2(FitQuality{28, 51.52, 1.84}, 0), 51.52 / 28);
    EXPECT_DOUBLE_EQ(*ReducedChi2(FitQuality{5, 10.0, 2.0}, 4), 10.0);
    EXPECT_FALSE(ReducedChi2(FitQuality{4, 10.0, 2.5}, 4));
}

TEST(Residuals, LeaveOutPointsWithoutErrorBarsAndMatchTheChi2)
{
    const GalaxyProfile& galaxy = *FindGalaxy("NGC 2903");  // its first point has no bar
    const ModelState s = StateAt(galaxy, Preset(galaxy, HaloProfile::Nfw), HaloProfile::Nfw);
    const VelocityCurve total = [&](long double r) { return TotalVelocity(s, r); };
    const std::span<const ObservedPoint> points = ObservedPoints(galaxy);
    const std::vector<Residual> residuals = Residuals(points, total);
    ASSERT_EQ(residuals.size(), points.size() - 1);
    EXPECT_EQ(residuals.front().radius, points[1].radius);
    double chi2 = 0;
    for (const Residual& r : residuals)
        chi2 += r.value * r.value;
    EXPECT_EQ(chi2, Chi2(points, total).chi2);
    const ObservedPoint& p = points[1];
    EXPECT_NEAR(residuals.front().value,
                (p.velocity - static_cast<double>(TotalVelocity(s, p.radius * constants::Kiloparsec)) / 1000) / *p.error,
                1e-12);
}

struct BestFitCase {
    int galaxy;
    HaloProfile profile;
    bool haloDensityAtBound;  // ScrollBar3 at the end of its range
};

void PrintTo(const BestFitCase& c, std::ostream* os)
{
    *os << Galaxies()[c.galaxy].name << ' ' << Entry(c.profile).keyword;
}

class BestFitTable : public testing::TestWithParam<BestFitCase> {};

TEST_P(BestFitTable, IsNoWorseThanTheBuiltInExampleAndWithinTheSliders)
{
    const GalaxyProfile& galaxy = Galaxies()[GetParam().galaxy];
    const HaloProfile profile = GetParam().profile;
    const FitQuality exampleFit = *TotalVelocityFit(StateAt(galaxy, Preset(galaxy, profile), profile), galaxy);

    const BestFitResult best = BestFit(galaxy, profile);
    EXPECT_LE(best.quality.chi2, exampleFit.chi2);
    EXPECT_EQ(best.quality.points, exampleFit.points);
    const int p[] = {best.positions.p1, best.positions.p2, best.positions.p3, best.positions.p4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(p[k], SliderRanges[k].minimum);
        EXPECT_LE(p[k], SliderRanges[k].maximum);
    }
    // The reported quality is that of the integer positions.
    EXPECT_DOUBLE_EQ(TotalVelocityFit(StateAt(galaxy, best.positions, profile), galaxy)->chi2, best.quality.chi2);
    // The isothermal fits of NGC 6503 and NGC 2903 want a denser halo than ScrollBar3 reaches,
    // and say so, NGC 2903's too where its integer optimum stops a position short of the end.
    EXPECT_EQ(best.atBound[2], GetParam().haloDensityAtBound);
    EXPECT_EQ(best.atBound[2], best.positions.p3 >= SliderRanges[2].maximum - 1);
    // No other slider is.
    EXPECT_EQ(best.atBound[0] || best.atBound[1] || best.atBound[2] || best.atBound[3], best.atBound[2]);
}

INSTANTIATE_TEST_SUITE_P(GalaxiesAndProfiles, BestFitTable, testing::Values(
    BestFitCase{0, HaloProfile::Isothermal, false}, BestFitCase{0, HaloProfile::Nfw, false},
    BestFitCase{1, HaloProfile::Isothermal, true}, BestFitCase{1, HaloProfile::Nfw, false},
    BestFitCase{2, HaloProfile::Isothermal, false}, BestFitCase{2, HaloProfile::Nfw, false},
    BestFitCase{3, HaloProfile::Isothermal, true}, BestFitCase{3, HaloProfile::Nfw, false}),
    RowName());

class MondFitTable : public testing::TestWithParam<int> {};

// The disk fitted under MOND beats the disk of every built-in preset and keeps the halo sliders.
TEST_P(MondFitTable, BeatsThePresetDisks)
{
    const GalaxyProfile& galaxy = Galaxies()[static_cast<std::size_t>(GetParam())];
    const SliderPositions current = Preset(galaxy, HaloProfile::Nfw);
    const BestFitResult best = MondBestFit(galaxy, current);
    EXPECT_EQ(best.positions.p3, current.p3);
    EXPECT_EQ(best.positions.p4, current.p4);
    EXPECT_FALSE(best.atBound[2] || best.atBound[3]);
    const auto mondChi2 = [&](int p1, int p2) {
        return MondFit(StateAt(galaxy, {p1, p2, current.p3, current.p4}, HaloProfile::Isothermal), galaxy)->chi2;
    };
    EXPECT_DOUBLE_EQ(mondChi2(best.positions.p1, best.positions.p2), best.quality.chi2);
    for (const SliderPositions& preset : {Preset(galaxy, StartPreset), Preset(galaxy, HaloProfile::Nfw)})
        EXPECT_LE(best.quality.chi2, mondChi2(preset.p1, preset.p2));
}

INSTANTIATE_TEST_SUITE_P(Galaxies, MondFitTable, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return TestName(Galaxies()[static_cast<std::size_t>(info.param)].name);
                         });

enum class FitKind { Isothermal, Nfw, Mond };

struct IntegerOptimumCase {
    int galaxy;
    FitKind kind;
    bool gas;
};

void PrintTo(const IntegerOptimumCase& c, std::ostream* os)
{
    static const char* const kinds[] = {"isothermal", "NFW", "MOND"};
    *os << Galaxies()[static_cast<std::size_t>(c.galaxy)].name << ' ' << kinds[static_cast<int>(c.kind)]
        << (c.gas ? " with gas" : "");
}

class IntegerOptimumTable : public testing::TestWithParam<IntegerOptimumCase> {};

// No step of one position of any fitted sliders, alone or together, lowers χ²: the integer
// neighbours of the continuous optimum alone missed NGC 2903's MOND disk with gas by one
// position of ScrollBar1, and steps of one slider at a time missed NGC 2403's along a diagonal.
TEST_P(IntegerOptimumTable, NoStepInAnyDirectionLowersChi2)
{
    const GalaxyProfile& galaxy = Galaxies()[static_cast<std::size_t>(GetParam().galaxy)];
    const GasComponent* gas = GetParam().gas ? ClassroomGas(galaxy) : nullptr;
    ASSERT_TRUE(!GetParam().gas || gas);
    const bool mond = GetParam().kind == FitKind::Mond;
    const HaloProfile profile = GetParam().kind == FitKind::Nfw ? HaloProfile::Nfw : HaloProfile::Isothermal;
    const BestFitResult best = mond ? MondBestFit(galaxy, Preset(galaxy, HaloProfile::Nfw), gas)
                                    : BestFit(galaxy, profile, gas);
    const auto chi2 = [&](const std::array<int, 4>& p) {
        const ModelState s = StateAt(galaxy, {p[0], p[1], p[2], p[3]}, profile, gas);
        const std::optional<FitQuality> fit = mond ? MondFit(s, galaxy) : TotalVelocityFit(s, galaxy);
        return fit ? fit->chi2 : INFINITY;
    };
    const std::array<int, 4> found{best.positions.p1, best.positions.p2, best.positions.p3, best.positions.p4};
    ASSERT_DOUBLE_EQ(chi2(found), best.quality.chi2);
    const int free = mond ? 2 : 4;
    int neighbours = 0;
    for (int d1 = -1; d1 <= 1; ++d1)
        for (int d2 = -1; d2 <= 1; ++d2)
            for (int d3 = -1; d3 <= 1; ++d3)
                for (int d4 = -1; d4 <= 1; ++d4) {
                    const std::array<int, 4> step{d1, d2, d3, d4};
                    std::array<int, 4> p = found;
                    bool inside = step != std::array<int, 4>{};
                    for (std::size_t k = 0; k < 4; ++k) {
                        p[k] += step[k];
                        inside = inside && (k < std::size_t(free) || step[k] == 0)
                                 && p[k] >= SliderRanges[k].minimum && p[k] <= SliderRanges[k].maximum;
                    }
                    if (!inside)
                        continue;
                    ++neighbours;
                    EXPECT_GE(chi2(p), best.quality.chi2)
                        << "step " << d1 << ' ' << d2 << ' ' << d3 << ' ' << d4 << " from " << found[0] << ' '
                        << found[1] << ' ' << found[2] << ' ' << found[3];
                }
    // Every direction was tried: 3^k − 1 neighbours, less those beyond the end of at most one slider.
    EXPECT_GE(neighbours, mond ? 5 : 53);
}

std::vector<IntegerOptimumCase> IntegerOptimumCases()
{
    std::vector<IntegerOptimumCase> cases;
    for (int galaxy = 0; galaxy < 4; ++galaxy) {
        for (const FitKind kind : {FitKind::Isothermal, FitKind::Nfw, FitKind::Mond}) {
            for (const bool gas : {false, true})
                cases.push_back({galaxy, kind, gas});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(GalaxiesFitsAndGas, IntegerOptimumTable, testing::ValuesIn(IntegerOptimumCases()),
                         RowName());

// NGC 2403's MOND disk with gas: (66, −29) lies below the (65, −27) that steps of one slider at
// a time stopped at, χ² 31.1348 against 31.1529.
TEST(MondBestFit, FindsTheDiagonalOptimumOfNgc2403WithGas)
{
    const GalaxyProfile& galaxy = *FindGalaxy("NGC 2403");
    const GasComponent* gas = ClassroomGas(galaxy);
    ASSERT_TRUE(gas);
    const SliderPositions current = Preset(galaxy, HaloProfile::Nfw);
    const auto chi2 = [&](int p1, int p2) {
        return MondFit(StateAt(galaxy, {p1, p2, current.p3, current.p4}, HaloProfile::Isothermal, gas), galaxy)->chi2;
    };
    ASSERT_LT(chi2(66, -29), chi2(65, -27));
    EXPECT_LE(MondBestFit(galaxy, current, gas).quality.chi2, chi2(66, -29));
}

TEST(Mond, PointMassReachesTheDeepMondLimitFarOut)
{
    const long double mass = 1e41L;  // kg
    for (const long double r : {1e24L, 1e25L}) {  // gN / a0 below 1e-7
        const long double newtonian = std::sqrt(constants::G * mass / r);
        const long double v = MondVelocityFromDisk(r, newtonian);
        EXPECT_NEAR(static_cast<double>(v * v * v * v / (constants::G * mass * mond::A0)), 1.0, 1e-3);
    }
}

TEST(Mond, IsNewtonianWhereTheAccelerationIsLarge)
{
    const long double r = 1e18L;
    const long double newtonian = 3e5L;  // gN = 9e-8 m/s², far above a0
    EXPECT_NEAR(static_cast<double>(MondVelocityFromDisk(r, newtonian) / newtonian), 1.0, 1e-3);
}

}  // namespace
