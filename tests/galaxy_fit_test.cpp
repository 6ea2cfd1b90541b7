// SPDX-License-Identifier: GPL-3.0-or-later
// Fits of the general mass model: known models are found again from any start, the optimum
// is the global one within the bounds, the errors are the curvature of χ², and NFW halos get
// their virial quantities.
#include "Cosmology.h"
#include "GalaxyFit.h"
#include "ReferenceFit.h"
#include "SparcCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A galaxy whose observed velocities are exactly those of the model, 2 km/s errors, with the
// baryons of a real one.
GalaxyData Synthetic(const GalaxyData& shape, const MassModel& truth, Prediction prediction)
{
    // Radii and baryons stay those of the real galaxy; only the velocities and their errors are
    // replaced.
    GalaxyData g = shape;
    // Computed once before the loop; its curves hold one value per point, in the order of the
    // points.
    const CurveSet c = CurvesAtPoints(g, truth);
    for (std::size_t k = 0; k < g.points.size(); ++k) {
        g.points[k].velocity = prediction == Prediction::Mond ? c.mond[k] : c.total[k];
        // With equal errors, a miss of 1 km/s adds (1/2)² = 0.25 to χ², and the true model itself
        // gives 0.
        g.points[k].error = 2;
    }
    return g;
}

const GalaxyData& Sparc(const char* name)
{
    const GalaxyData* g = FindByName(SparcCatalogue().galaxies, name);
    // EXPECT, because the ASSERT macros return without a value and so do not compile in a function
    // that returns one. The name must be one the catalogue holds.
    EXPECT_TRUE(g) << name;
    return *g;
}

// One known model to recover. The halo is given as kind, density, scale and, for Einasto, alpha;
// where alpha is left out it keeps its default.
struct TruthCase {
    const char* name;
    const char* galaxy;
    HaloParameters halo;
    double upsilonDisk;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TruthCase& c, std::ostream* os) { *os << c.name; }

class RecoversTheTruth : public testing::TestWithParam<TruthCase> {};

TEST_P(RecoversTheTruth, FromAnyStart)
{
    const TruthCase& t = GetParam();
    MassModel truth;
    truth.upsilonDisk = t.upsilonDisk;
    truth.halo = t.halo;
    const GalaxyData g = Synthetic(Sparc(t.galaxy), truth, Prediction::DarkMatter);
    MassModel farAway;
    // Density and scale start far from every truth in the table. Alpha keeps its true value
    // because it is not freed here, so the fit could not correct it.
    farAway.halo = {t.halo.kind, 5.0, 0.2, t.halo.alpha};
    farAway.upsilonDisk = 1.4;
    // The second start is the truth itself, the easiest one possible.
    MassModel nearby = truth;
    const FitResult a = FitDarkMatter(g, farAway);
    const FitResult b = FitDarkMatter(g, nearby);
    EXPECT_LT(a.chi2, 1e-6);
    EXPECT_NEAR(a.model.upsilonDisk, t.upsilonDisk, 1e-3);
    // Density and scale are compared as ratios, to 1 %, since the cases' densities differ by more
    // than a factor of ten.
    EXPECT_NEAR(a.model.halo.density / t.halo.density, 1, 1e-2);
    EXPECT_NEAR(a.model.halo.scale / t.halo.scale, 1, 1e-2);
    EXPECT_DOUBLE_EQ(a.chi2, b.chi2);  // the start does not matter
    // Exact equality: both starts must end in the very same model, not just in two equally good
    // ones.
    EXPECT_EQ(a.model.halo.density, b.model.halo.density);
    const bool bulge = g.HasBulge();
    // A galaxy with a bulge frees the bulge's mass-to-light ratio besides that of the disk, the
    // density and the scale, which also costs one degree of freedom.
    EXPECT_EQ(a.free.size(), bulge ? 4u : 3u);
    EXPECT_EQ(a.dof, static_cast<int>(g.points.size()) - (bulge ? 4 : 3));
    EXPECT_DOUBLE_EQ(a.chi2PerDof, a.chi2 / a.dof);
    EXPECT_TRUE(a.atBound.empty());
    // Errors belong to the free parameters by index, so the two lists must have the same length.
    ASSERT_EQ(a.errors.size(), a.free.size());
    for (const double e : a.errors)
        EXPECT_GT(e, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, RecoversTheTruth,
    testing::Values(TruthCase{"isothermal", "NGC3198", {HaloKind::PseudoIsothermal, 0.05, 3.0}, 0.6},
                    TruthCase{"nfw", "NGC2403", {HaloKind::Nfw, 0.004, 15.0}, 0.45},
                    TruthCase{"burkert", "NGC6503", {HaloKind::Burkert, 0.04, 6.0}, 0.7},
                    TruthCase{"einasto", "NGC2903", {HaloKind::Einasto, 0.003, 12.0, 0.17}, 0.5},
                    TruthCase{"bulge_nfw", "UGC02953", {HaloKind::Nfw, 0.01, 10.0}, 0.5}),
    [](const testing::TestParamInfo<TruthCase>& info) { return std::string(info.param.name); });

// A fine grid over all three parameters finds nothing better than the fit.
// Which parameters a model of a galaxy frees for a fit: the window's sliders, the export's
// columns and both fits ask FreeParameters and Uses.
struct FreeCase {
    const char* name;
    bool bulge;
    HaloKind halo;
    Prediction prediction;
    bool freeAlpha;
    bool freeA0;
    // Expected in this order, since the vectors are compared element by element.
    std::vector<FitParameter> free;
};

void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }

class FreesTheParametersItUses : public testing::TestWithParam<FreeCase> {};

TEST_P(FreesTheParametersItUses, ForTheGalaxyAndModel)
{
    const FreeCase& c = GetParam();
    GalaxyData g;
    // One point is enough. Its sixth value is the bulge's contribution: 30 makes it a galaxy with
    // a bulge, 0 one without.
    g.points = {{1.0, 50.0, 5.0, 10.0, 40.0, c.bulge ? 30.0 : 0.0, 0, 0}};
    MassModel m;
    m.halo.kind = c.halo;
    // The options are alpha freed, a0 freed and no cancel flag.
    EXPECT_EQ(FreeParameters(g, m, c.prediction, {c.freeAlpha, c.freeA0, nullptr}), c.free);
    // A fit frees at most what the model uses, and with α and a0 freed all of it.
    const std::vector<FitParameter> all = FreeParameters(g, m, c.prediction, {true, true, nullptr});
    for (const FitParameterInfo& p : FitParameters())
        EXPECT_EQ(Uses(g, m, c.prediction, p.parameter), std::count(all.begin(), all.end(), p.parameter) == 1) << p.key;
}

using P = FitParameter;
// The cases include options that must have no effect: a0 freed in a dark-matter fit, alpha freed
// for Burkert or without a halo, and a halo set under MOND, where only the disk's ratio is left
// free.
INSTANTIATE_TEST_SUITE_P(
    Models, FreesTheParametersItUses,
    testing::Values(
        FreeCase{"nfw", false, HaloKind::Nfw, Prediction::DarkMatter, false, false,
                 {P::UpsilonDisk, P::HaloDensity, P::HaloScale}},
        FreeCase{"einasto_alpha_freed_with_bulge", true, HaloKind::Einasto, Prediction::DarkMatter, true, false,
                 {P::UpsilonDisk, P::UpsilonBulge, P::HaloDensity, P::HaloScale, P::EinastoAlpha}},
        FreeCase{"einasto_alpha_held", false, HaloKind::Einasto, Prediction::DarkMatter, false, true,
                 {P::UpsilonDisk, P::HaloDensity, P::HaloScale}},
        FreeCase{"burkert_has_no_alpha", false, HaloKind::Burkert, Prediction::DarkMatter, true, false,
                 {P::UpsilonDisk, P::HaloDensity, P::HaloScale}},
        FreeCase{"no_halo", true, HaloKind::None, Prediction::DarkMatter, true, true,
                 {P::UpsilonDisk, P::UpsilonBulge}},
        FreeCase{"mond_a0_held_halo_unused", false, HaloKind::Nfw, Prediction::Mond, true, false, {P::UpsilonDisk}},
        FreeCase{"mond_a0_freed_with_bulge", true, HaloKind::None, Prediction::Mond, false, true,
                 {P::UpsilonDisk, P::UpsilonBulge, P::A0}}),
    [](const testing::TestParamInfo<FreeCase>& info) { return std::string(info.param.name); });

TEST(DarkMatterFit, IsTheGlobalMinimumWithinTheBounds)
{
    const GalaxyData& g = Sparc("NGC2403");
    MassModel m;
    m.halo.kind = HaloKind::Burkert;
    const FitResult fit = FitDarkMatter(g, m);
    // Starts at infinity so that the first grid point replaces it.
    double gridBest = INFINITY;
    for (int i = 0; i <= 28; ++i) {
        // Runs from 0.1 to 1.5 in steps of 0.05.
        m.upsilonDisk = 0.1 + 1.4 * i / 28;
        for (int j = 0; j <= 60; ++j) {
            // Density and scale are stepped in their logarithms because they span decades: density
            // from 1e-5 to 10 in steps of 0.1 dex, scale below from 0.1 to 300. Together that is
            // 29·61·61 = 107909 models.
            m.halo.density = std::pow(10.0, -5 + 6.0 * j / 60);
            for (int k = 0; k <= 60; ++k) {
                m.halo.scale = std::pow(10.0, -1 + std::log10(3000.0) * k / 60);
                gridBest = std::min(gridBest, Chi2(g, m, Prediction::DarkMatter));
            }
        }
    }
    // One-sided, because grid points seldom hit the minimum and the fit may well be lower; the
    // tiny factor only absorbs rounding.
    EXPECT_LE(fit.chi2, gridBest * (1 + 1e-9));
}

// Fits whose lowest χ² lies apart from the grid's lowest places: in another valley, on a bound,
// or just inside a bound behind a kink of χ². `known` is the lowest χ² an independent
// multi-start fit reached, as it was reported, rounded to `digit` (0: none reported).
struct GlobalCase {
    const char* name;
    const char* galaxy;
    HaloKind halo;  // None: MOND (simple)
    double known = 0;
    double digit = 0;
};

void PrintTo(const GlobalCase& c, std::ostream* os) { *os << c.name; }

class ReachesTheLowestChi2 : public testing::TestWithParam<GlobalCase> {};

TEST_P(ReachesTheLowestChi2, OfAPlainDenseSearch)
{
    const GlobalCase& c = GetParam();
    const GalaxyData& g = Sparc(c.galaxy);
    MassModel start;
    start.halo.kind = c.halo;
    start.interpolation = Interpolation::Simple;
    // No halo stands for MOND here, so this one field selects both the prediction and the fit
    // function.
    const Prediction prediction = c.halo == HaloKind::None ? Prediction::Mond : Prediction::DarkMatter;
    const FitResult fit = prediction == Prediction::Mond ? FitMond(g, start) : FitDarkMatter(g, start);
    // Given the fit's own list of free parameters, so that both searches cover the same space.
    const reference::Optimum lowest = reference::LowestChi2(g, start, prediction, fit.free);
    // Allows 0.1 % above the plain search, which may come down a little closer to the same
    // minimum.
    EXPECT_LE(fit.chi2, lowest.chi2 * (1 + 1e-3)) << "a plain search reaches " << lowest.chi2;
    if (c.known > 0) {
        // A rounded figure can stand for a value up to half a digit higher: 198.9 rounded to 0.1
        // allows 198.95.
        EXPECT_LE(fit.chi2, c.known + c.digit / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ReachesTheLowestChi2,
    testing::Values(GlobalCase{"NGC6015_isothermal", "NGC6015", HaloKind::PseudoIsothermal, 198.9, 0.1},
                    GlobalCase{"UGC02916_nfw", "UGC02916", HaloKind::Nfw, 167.1, 0.1},
                    GlobalCase{"NGC3992_burkert", "NGC3992", HaloKind::Burkert, 3.30, 0.01},
                    GlobalCase{"NGC2998_nfw", "NGC2998", HaloKind::Nfw, 14.7, 0.1},
                    GlobalCase{"UGC03205_isothermal", "UGC03205", HaloKind::PseudoIsothermal, 90.2, 0.1},
                    GlobalCase{"UGC02916_isothermal_in_a_corner", "UGC02916", HaloKind::PseudoIsothermal},
                    GlobalCase{"NGC2903_burkert_upsilon_at_bound", "NGC2903", HaloKind::Burkert},
                    GlobalCase{"UGC08837_mond_behind_a_kink", "UGC08837", HaloKind::None}),
    [](const testing::TestParamInfo<GlobalCase>& info) { return std::string(info.param.name); });

// A parameter at its bound is held there: it has no error, and the others' come from the
// curvature of χ² with it held, here against the full Hessian of χ² by central differences
// (covariance 2·H⁻¹), not the Gauss–Newton JᵀJ of the fit.
TEST(Fit, ParameterAtABoundIsHeldForTheOthersErrors)
{
    const GalaxyData& g = Sparc("DDO154");
    MassModel start;
    start.halo.kind = HaloKind::Nfw;
    const FitResult fit = FitDarkMatter(g, start);
    // Asserted, because the indices 0, 1 and 2 used below rely on this order.
    ASSERT_EQ(fit.free, (std::vector<FitParameter>{FitParameter::UpsilonDisk, FitParameter::HaloDensity,
                                                   FitParameter::HaloScale}));
    ASSERT_EQ(fit.atBound, std::vector<FitParameter>{FitParameter::UpsilonDisk});
    EXPECT_EQ(fit.model.upsilonDisk, Info(FitParameter::UpsilonDisk).minimum);
    // NaN keeps the place of the held parameter, so the errors of the others stay at their own
    // indices.
    EXPECT_TRUE(std::isnan(fit.errors[0]));
    EXPECT_EQ(QuoteError(fit, 0).form, QuotedError::Form::AtBound);

    const auto chi2 = [&](double logDensity, double logScale) {
        // Copies the fitted model, so the disk's ratio stays on its bound while only density and
        // scale vary, both given as log10, the unit of their errors.
        MassModel m = fit.model;
        m.halo.density = std::pow(10.0, logDensity);
        m.halo.scale = std::pow(10.0, logScale);
        return Chi2(g, m, Prediction::DarkMatter);
    };
    const double x = std::log10(fit.model.halo.density), y = std::log10(fit.model.halo.scale), h = 1e-3;
    const double hxx = (chi2(x + h, y) - 2 * chi2(x, y) + chi2(x - h, y)) / (h * h);
    const double hyy = (chi2(x, y + h) - 2 * chi2(x, y) + chi2(x, y - h)) / (h * h);
    // The mixed derivative takes the four corners around the optimum; both second derivatives
    // above use the three points along one axis.
    const double hxy = (chi2(x + h, y + h) - chi2(x + h, y - h) - chi2(x - h, y + h) + chi2(x - h, y - h)) / (4 * h * h);
    const double determinant = hxx * hyy - hxy * hxy;
    // Inverting the 2×2 matrix puts the other parameter's curvature on top: the variance of x is
    // 2·hyy/determinant, which becomes 2/hxx when hxy is 0. Ten percent leaves room for the
    // second-derivative terms that Gauss–Newton drops.
    EXPECT_NEAR(fit.errors[1] / std::sqrt(2 * hyy / determinant), 1, 0.1);
    EXPECT_NEAR(fit.errors[2] / std::sqrt(2 * hxx / determinant), 1, 0.1);
    for (const std::size_t k : {1u, 2u}) {
        const QuotedError quoted = QuoteError(fit, k);
        EXPECT_EQ(quoted.form, QuotedError::Form::Factor);
        // An error in log10 is a factor on the value itself: 0.1 dex would be quoted as a factor
        // of about 1.26.
        EXPECT_DOUBLE_EQ(quoted.value, std::pow(10.0, fit.errors[k]));
    }
}

TEST(MondFit, ErrorIsWhereChi2RisesByOne)
{
    const GalaxyData& g = Sparc("NGC3198");
    MassModel m;
    const FitResult fit = FitMond(g, m);
    ASSERT_EQ(fit.free, std::vector<FitParameter>{FitParameter::UpsilonDisk});
    ASSERT_EQ(fit.errors.size(), 1u);
    // The disk's ratio is fitted on a linear scale, so its error is quoted as plus or minus and
    // passed on unchanged, unlike the factors of density and scale.
    EXPECT_EQ(QuoteError(fit, 0).form, QuotedError::Form::PlusMinus);
    EXPECT_EQ(QuoteError(fit, 0).value, fit.errors[0]);
    MassModel shifted = fit.model;
    for (const double sign : {-1.0, 1.0}) {
        // Set from the fitted value each time, so the second shift does not build on the first.
        shifted.upsilonDisk = fit.model.upsilonDisk + sign * fit.errors[0];
        // For a single parameter one standard deviation is where χ² has risen by 1. The tolerance
        // of 0.1 allows for χ² not being an exact parabola.
        EXPECT_NEAR(Chi2(g, shifted, Prediction::Mond) - fit.chi2, 1, 0.1) << sign;
    }
    EXPECT_EQ(fit.dof, static_cast<int>(g.points.size()) - 1);
}

TEST(MondFit, FreedA0AndTheBulge)
{
    MassModel truth;
    truth.upsilonDisk = 0.4;
    truth.upsilonBulge = 0.9;
    truth.a0 = 1.6e-10;
    const GalaxyData g = Synthetic(Sparc("UGC02953"), truth, Prediction::Mond);
    FitOptions options;
    options.freeA0 = true;
    const FitResult fit = FitMond(g, MassModel{}, options);
    // Both mass-to-light ratios and a0; there are no halo parameters under MOND.
    EXPECT_EQ(fit.free.size(), 3u);
    EXPECT_NEAR(fit.model.upsilonDisk, 0.4, 1e-3);
    EXPECT_NEAR(fit.model.upsilonBulge, 0.9, 1e-3);
    // Compared as a ratio, since an absolute tolerance of 1e-3 would accept any value near 1e-10.
    EXPECT_NEAR(fit.model.a0 / 1.6e-10, 1, 1e-3);
}

TEST(Fit, ParametersThatStopAtTheirBoundAreMarked)
{
    MassModel truth;
    truth.upsilonDisk = 3.0;  // beyond the range
    // Without a halo nothing else can make up the missing velocity, so the disk's ratio is pushed
    // up against its limit.
    truth.halo.kind = HaloKind::None;
    const GalaxyData g = Synthetic(Sparc("NGC6503"), truth, Prediction::DarkMatter);
    MassModel start;
    start.halo.kind = HaloKind::None;
    const FitResult fit = FitDarkMatter(g, start);
    // Exactly the upper end of the range, not a value close to it.
    EXPECT_EQ(fit.model.upsilonDisk, 1.5);
    EXPECT_EQ(fit.atBound, std::vector<FitParameter>{FitParameter::UpsilonDisk});
}

TEST(Fit, CancelledFromOutsideStopsWithAUsableModel)
{
    // Already set before the fit starts, so the fit meets the request at its first look. It must
    // outlive the call, because the options hold only its address.
    std::atomic<bool> cancel{true};
    FitOptions options;
    options.cancel = &cancel;
    MassModel m;
    m.halo.kind = HaloKind::Einasto;
    options.freeAlpha = true;
    const FitResult fit = FitDarkMatter(Sparc("NGC2403"), m, options);
    EXPECT_TRUE(fit.cancelled);
    EXPECT_TRUE(std::isfinite(fit.chi2));
    // The list of free parameters is complete even so: disk, density, scale and the freed alpha.
    EXPECT_EQ(fit.free.size(), 4u);
}

TEST(Cosmology, NfwVirialQuantitiesMeetTheirDefinitions)
{
    // ρ_crit for H0 = 73 km/s/Mpc: 277.5 h² M☉/kpc³.
    EXPECT_NEAR(CriticalDensity(), 277.54 * 0.73 * 0.73, 0.05);
    const HaloParameters h{HaloKind::Nfw, 0.006, 18.0};
    const std::optional<NfwVirial> v = NfwVirialQuantities(h);
    ASSERT_TRUE(v);
    // r200 is the radius within which the mean density is 200 times the critical one, so the
    // enclosed mass is spread over that sphere and compared.
    const double meanDensity = HaloEnclosedMass(h, v->r200) / (4.0 / 3 * std::numbers::pi * std::pow(v->r200, 3));
    EXPECT_NEAR(meanDensity / (200 * CriticalDensity()), 1, 1e-9);
    // The concentration is the virial radius in units of the scale radius, here 18.
    EXPECT_NEAR(v->c200, v->r200 / 18.0, 1e-12);
    // The circular velocity at r200, from v² = G·M/r.
    EXPECT_NEAR(v->v200, std::sqrt(units::G * v->m200 / v->r200), 1e-9 * v->v200);
    EXPECT_NEAR(v->m200, HaloEnclosedMass(h, v->r200), 1e-6 * v->m200);
    EXPECT_DOUBLE_EQ(v->expectedC200, ExpectedConcentration(v->m200));
    // Dutton & Macciò 2014 at 10¹² h⁻¹ M☉: 10^0.905; a decade more mass, 0.101 dex less.
    EXPECT_NEAR(ExpectedConcentration(1e12 / 0.73), std::pow(10.0, 0.905), 1e-12);
    // Masses given per h are divided by 0.73 to get solar masses; ten times the mass is one decade
    // along the relation.
    EXPECT_NEAR(std::log10(ExpectedConcentration(1e13 / 0.73)), 0.905 - 0.101, 1e-12);
    // A Burkert halo yields no value at all, not numbers computed as if it were NFW.
    EXPECT_FALSE(NfwVirialQuantities({HaloKind::Burkert, 0.006, 18.0}));
}

}  // namespace
