// SPDX-License-Identifier: GPL-3.0-or-later
// The general mass model: halo masses against numerical integration of their densities,
// MOND's limits, the baryons' signed squares, the interpolation between observed points.
#include "GalaxyModel.h"
#include "HaloProfiles.h"
#include "MonotoneCubic.h"
#include "TestNames.h"

#include <integration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the mass test: a halo with all its parameters. It has a type of its own so that
// GoogleTest finds the PrintTo overload below and a failing row shows its profile instead of raw
// bytes.
struct ProfileCase {
    HaloParameters halo;
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    const HaloKindInfo& info = Info(c.halo.kind);
    *os << info.keyword;
    // α is printed only where the profile has one; without it the three rows of such a profile
    // would read alike.
    if (info.hasAlpha)
        *os << " alpha " << c.halo.alpha;
}

// Every profile of the table, with α across its range where it has one.
std::vector<ProfileCase> TableProfiles()
{
    std::vector<ProfileCase> out;
    for (const HaloKindInfo& info : HaloKinds()) {
        // None has no density to integrate, so it gets no row; its zero mass is checked in the
        // HaloTable tests.
        if (info.kind == HaloKind::None)
            continue;
        if (!info.hasAlpha) {
            out.push_back({{info.kind, 0.01, 4.0}});
            continue;
        }
        // The shape of the density changes with α, so such a profile is integrated at three
        // values, one row for each.
        for (const double alpha : {0.05, 0.17, 0.5})
            out.push_back({{info.kind, 0.01, 4.0, alpha}});
    }
    return out;
}

class HaloMass : public testing::TestWithParam<ProfileCase> {};

// ALGLIB's integrand callback: r is the abscissa, the two unnamed arguments are its distances from
// the ends of the interval, and the result goes into y. The context carries the halo.
void ShellMass(double r, double, double, double& y, void* context)
{
    const HaloParameters& h = *static_cast<const HaloParameters*>(context);
    y = 4 * std::numbers::pi * r * r * HaloDensity(h, r);
}

// M(<r) = ∫₀ʳ 4πr'²ρ(r') dr' by adaptive Gauss–Kronrod, independent of the closed forms.
double IntegratedMass(const HaloParameters& h, double r)
{
    alglib::autogkstate state;
    alglib::autogkreport report;
    alglib::autogksmooth(0, r, state);
    // The context parameter is a plain void*, hence the const_cast. ShellMass casts it back to
    // const and only reads, so the caller's halo stays unchanged.
    alglib::autogkintegrate(state, ShellMass, const_cast<HaloParameters*>(&h));
    double mass = 0;
    alglib::autogkresults(state, mass, report);
    return mass;
}

TEST_P(HaloMass, ClosedFormEqualsTheIntegratedDensity)
{
    const HaloParameters& h = GetParam().halo;
    // Radii in units of the scale: with a scale of 4 they run from r = 0.0004 to r = 160. The
    // enclosed mass spans many orders of magnitude over that range, so the tolerances are relative
    // to the expected value.
    for (const double x : {1e-4, 3e-3, 0.02, 0.5, 1.0, 3.0, 40.0}) {
        const double r = x * h.scale;
        const double expected = IntegratedMass(h, r);
        EXPECT_NEAR(HaloEnclosedMass(h, r), expected, 1e-9 * expected) << "x = " << x;
        // V² = G·M(<r)/r is formed from the integrated mass, not from HaloEnclosedMass, so the two
        // functions are checked independently of each other.
        EXPECT_NEAR(HaloVelocitySquared(h, r), units::G * expected / r, 1e-9 * units::G * expected / r);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, HaloMass, testing::ValuesIn(TableProfiles()), RowName());

// What a profile's density parameter and scale mean, as its paper defines them: ρ(r_s)/ρ and
// the logarithmic slope d ln ρ / d ln r at r_s. A new profile adds its row here.
struct DensityCase {
    const char* keyword;
    double atScale;
    double slopeAtScale;
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.keyword; }

class HaloDensityShape : public testing::TestWithParam<DensityCase> {};

TEST_P(HaloDensityShape, DensityAndSlopeAtTheScaleRadius)
{
    const DensityCase& c = GetParam();
    // An unknown keyword must stop the test here, because the optional is dereferenced two lines
    // further on.
    const std::optional<HaloKind> kind = HaloKindFromKeyword(c.keyword);
    ASSERT_TRUE(kind);
    const HaloParameters h{*kind, 0.02, 3.0};
    // The parameter is given per cubic parsec while HaloDensity answers in the model's own volume
    // unit, so the ratio needs the conversion.
    const double rho = h.density * units::PerCubicParsec;
    EXPECT_NEAR(HaloDensity(h, h.scale) / rho, c.atScale, 1e-12);
    const double step = 1e-5;
    // Central difference in ln r: the two radii lie at r_s·e^(±1e-5), so their logarithms differ
    // by 2·step. The truncation error is of the order of step², about 1e-10, well inside the
    // tolerance of 1e-8.
    const double slope = (std::log(HaloDensity(h, h.scale * std::exp(step))) -
                          std::log(HaloDensity(h, h.scale * std::exp(-step)))) / (2 * step);
    EXPECT_NEAR(slope, c.slopeAtScale, 1e-8);
}

// With x = r/r_s = 1, NFW's 1/(x(1+x)²) gives 1/4 and the slope -1 - 2x/(1+x) = -2; Burkert's
// 1/((1+x)(1+x²)) gives 1/4 and -1/2 - 1 = -1.5. Einasto's two values hold for every α, so its row
// sets none.
INSTANTIATE_TEST_SUITE_P(Profiles, HaloDensityShape,
                         testing::Values(DensityCase{"isothermal", 0.5, -1.0},  // ρ is the central density
                                         DensityCase{"nfw", 0.25, -2.0},        // ρ the characteristic one
                                         DensityCase{"burkert", 0.25, -1.5},    // ρ the central density
                                         DensityCase{"einasto", 1.0, -2.0}),    // ρ = ρ(r_s) = ρ₋₂
                         RowName());

TEST(HaloTable, KeywordsFindTheirProfilesAndNoHaloWeighsNothing)
{
    // None has to be the last enumerator and the table has to hold one row per kind.
    ASSERT_EQ(HaloKinds().size(), static_cast<std::size_t>(HaloKind::None) + 1);
    const std::string keywords = HaloKeywords("|");
    for (const HaloKindInfo& info : HaloKinds()) {
        EXPECT_EQ(HaloKindFromKeyword(info.keyword), info.kind);
        // Compares addresses: Info must return the table's own row, not an equal one.
        EXPECT_EQ(&Info(info.kind), &info);
        EXPECT_EQ(info.hasAlpha, info.kind == HaloKind::Einasto);
        EXPECT_NE(std::string_view(info.name), "");
        EXPECT_NE(keywords.find(info.keyword), std::string::npos) << info.keyword;
    }
    // n keywords are joined by n - 1 separators, with none at either end.
    EXPECT_EQ(std::count(keywords.begin(), keywords.end(), '|'), std::ssize(HaloKinds()) - 1);
    // Keywords are case-sensitive: "nfw" is found, "NFW" is not.
    EXPECT_FALSE(HaloKindFromKeyword("NFW"));
    const HaloParameters none{HaloKind::None, 1.0, 1.0};
    EXPECT_EQ(HaloEnclosedMass(none, 10), 0);
    EXPECT_EQ(HaloVelocitySquared(none, 10), 0);
    // At the centre G·M/r would be 0/0; the result must be exactly 0.
    EXPECT_EQ(HaloVelocitySquared({HaloKind::Nfw, 0.01, 10.0}, 0), 0);
}

TEST(HaloTable, IsothermalCurveFlattensAtItsAsymptote)
{
    // V² → 4πGρ r_s² for r ≫ r_s.
    const HaloParameters h{HaloKind::PseudoIsothermal, 0.02, 2.0};
    // 0.02 per cubic parsec is 0.02e9 per cubic kiloparsec, and 4.0 is r_s² for r_s = 2.
    const double asymptote = 4 * std::numbers::pi * units::G * 0.02e9 * 4.0;
    // The curve falls short of the asymptote by the fraction arctan(x)/x. At x = 1e6/2 = 5e5 that
    // is about 3.1e-6, within the 1e-5 allowed.
    EXPECT_NEAR(HaloVelocitySquared(h, 1e6), asymptote, 1e-5 * asymptote);
}

TEST(Mond, InterpolationFunctionsAtKnownPoints)
{
    EXPECT_DOUBLE_EQ(Nu(Interpolation::Simple, 1), 0.5 + std::sqrt(1.25));
    EXPECT_DOUBLE_EQ(Nu(Interpolation::Rar, 1), 1 / (1 - std::exp(-1.0)));
    EXPECT_NEAR(Nu(Interpolation::Rar, 1e-12), 1e6, 1);  // 1/√y for small y without cancellation
}

TEST(Mond, NewtonianAtHighAndDeepMondAtLowAcceleration)
{
    for (const Interpolation f : {Interpolation::Simple, Interpolation::Rar}) {
        const double r = 1.0;
        // g_bar = 1e-7 m/s² ≫ a0: V ≈ V_bar.
        const double highSquared = 1e-7 / units::AccelerationUnit * r;
        // Here y = g_bar/a0 is about 833, where the simple function still gives ν ≈ 1.0012; the
        // tolerance of 2e-3 leaves room for that.
        EXPECT_NEAR(MondSquared(highSquared, r, f, 1.2e-10) / highSquared, 1, 2e-3);
        // g_bar = 1e-14 m/s² ≪ a0: g = √(g_bar·a0).
        const double lowSquared = 1e-14 / units::AccelerationUnit * r;
        const double deep = std::sqrt(1e-14 * 1.2e-10) / units::AccelerationUnit * r;
        // At y ≈ 8.3e-5 both functions lie about √y/2, some 0.5 %, above the deep limit, hence the
        // wider tolerance.
        EXPECT_NEAR(MondSquared(lowSquared, r, f, 1.2e-10) / deep, 1, 1e-2);
        EXPECT_EQ(MondSquared(-5, r, f, 1.2e-10), 0);  // gas pulling outward: no MOND boost
    }
}

// Shared by the tests below. The inner gas speed is negative, the bulge is present and the two
// errors differ, so a lost sign, component or weight changes the results.
GalaxyData TwoPointGalaxy()
{
    GalaxyData g;
    g.name = "Test";
    g.distance = 10;
    //          R    Vobs  errV  Vgas  Vdisk Vbul SB SB
    g.points = {{1.0, 50.0, 5.0, -10.0, 60.0, 40.0, 0, 0},
                {2.0, 80.0, 4.0, 20.0, 70.0, 30.0, 0, 0}};
    return g;
}

TEST(Baryons, SignedSquaresScaledByMassToLight)
{
    const GalaxyData g = TwoPointGalaxy();
    // The gas enters as V·|V| = -10·10 = -100, the disk as 0.5·60² = 1800 and the bulge as 0.7·40²
    // = 1120, together 2820.
    EXPECT_DOUBLE_EQ(BaryonsSquared(g.points[0], 0.5, 0.7), -100 + 0.5 * 3600 + 0.7 * 1600);
    MassModel m;
    m.halo.kind = HaloKind::None;
    const CurveSet c = CurvesAtPoints(g, m);
    EXPECT_DOUBLE_EQ(c.gas[0], -10);
    // Mass-to-light ratios scale V², so a speed scales with their root. The model keeps its
    // default ratios here, which must be 0.5 for the disk and 0.7 for the bulge.
    EXPECT_DOUBLE_EQ(c.disk[0], std::sqrt(0.5) * 60);
    EXPECT_DOUBLE_EQ(c.total[0], std::sqrt(-100 + 1800 + 1120.0));
    EXPECT_DOUBLE_EQ(c.halo[1], 0);
    EXPECT_TRUE(g.HasBulge());
}

TEST(Chi2, SumsOverEveryPointWithItsError)
{
    const GalaxyData g = TwoPointGalaxy();
    MassModel m;
    m.halo = {HaloKind::Nfw, 0.01, 8.0};
    const CurveSet c = CurvesAtPoints(g, m);
    // The plain sum of squared deviations in units of each point's error, not divided by the
    // number of points.
    const double expected = std::pow((50 - c.total[0]) / 5, 2) + std::pow((80 - c.total[1]) / 4, 2);
    EXPECT_DOUBLE_EQ(Chi2(g, m, Prediction::DarkMatter), expected);
    const double mond = std::pow((50 - c.mond[0]) / 5, 2) + std::pow((80 - c.mond[1]) / 4, 2);
    EXPECT_DOUBLE_EQ(Chi2(g, m, Prediction::Mond), mond);
}

TEST(Curves, BetweenPointsFromZeroToTheLastRadius)
{
    const GalaxyData g = TwoPointGalaxy();
    MassModel m;
    m.halo = {HaloKind::Burkert, 0.02, 3.0};
    const double radii[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5};
    const CurveSet c = CurvesAt(g, m, radii);
    const CurveSet at = CurvesAtPoints(g, m);
    EXPECT_EQ(c.total[0], 0);
    EXPECT_EQ(c.mond[0], 0);
    // Indices 2 and 4 of the radii are the observed 1.0 and 2.0, where the interpolation must
    // return the points' own values.
    EXPECT_DOUBLE_EQ(c.total[2], at.total[0]);
    EXPECT_DOUBLE_EQ(c.total[4], at.total[1]);
    EXPECT_DOUBLE_EQ(c.mond[4], at.mond[1]);
    // The disk's V² rises from 0 through 3600 to 4900: so does the curve between.
    EXPECT_GT(c.disk[1], 0);
    EXPECT_LT(c.disk[1], c.disk[2]);
    EXPECT_GT(c.disk[3], c.disk[2]);
    EXPECT_LT(c.disk[3], c.disk[4]);
    // The baryons are known only up to the last point, R = 2, so at 2.5 whatever contains them is
    // NaN. The halo has a formula and goes on.
    EXPECT_TRUE(std::isnan(c.total[5]));
    EXPECT_TRUE(std::isnan(c.mond[5]));
    EXPECT_DOUBLE_EQ(c.halo[5], std::sqrt(HaloVelocitySquared(m.halo, 2.5)));
}

TEST(MonotoneCubic, ThroughTheKnotsWithoutOvershoot)
{
    // Uneven spacing, two flat stretches and a turn downwards: places where an ordinary cubic
    // spline would overshoot.
    const double x[] = {0, 1, 2, 3, 4, 6};
    const double y[] = {0, 0, 10, 10, 11, 5};
    const MonotoneCubic f(x, y);
    for (std::size_t k = 0; k < std::size(x); ++k)
        EXPECT_DOUBLE_EQ(f(x[k]), y[k]);
    for (double t = 0; t <= 6; t += 0.01) {
        // Index of the interval holding t. The knots are one apart up to 4, so truncation finds it
        // (3.7 gives 3); from 4 on it is the last interval, 4 to 6.
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(t < 4 ? t : 4), 4);
        EXPECT_GE(f(t), std::min(y[k], y[k + 1]) - 1e-12) << t;
        EXPECT_LE(f(t), std::max(y[k], y[k + 1]) + 1e-12) << t;
    }
    const double line[] = {1, 3, 5, 7, 9, 13};
    const MonotoneCubic g(x, line);
    EXPECT_DOUBLE_EQ(g(2.5), 6);
    EXPECT_DOUBLE_EQ(g(-1), 1);
    EXPECT_DOUBLE_EQ(g(7), 13);
}

}  // namespace
