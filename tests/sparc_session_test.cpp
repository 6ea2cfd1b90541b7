// SPDX-License-Identifier: GPL-3.0-or-later
// The session behind the "SPARC-Galaxien" window and the export's --sparc/--rotmod: which
// parameters apply to each model, each galaxy's own fits of both models side by side, and the
// rows of a fit with the parameters it left at a bound.
#include "SparcSession.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using P = FitParameter;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Three points with gas, a disk and, where asked, a bulge.
GalaxyData Galaxy(bool bulge)
{
    GalaxyData g;
    g.name = bulge ? "WithBulge" : "WithoutBulge";
    g.points = {{1.0, 60.0, 4.0, 10.0, 50.0, bulge ? 40.0 : 0.0, 0, 0},
                {2.0, 80.0, 4.0, 15.0, 60.0, bulge ? 30.0 : 0.0, 0, 0},
                {4.0, 90.0, 5.0, 20.0, 55.0, bulge ? 20.0 : 0.0, 0, 0}};
    return g;
}

std::vector<P> Used(const FitRows& rows)
{
    std::vector<P> used;
    for (const ParameterRow& row : rows.parameters) {
        if (row.used)
            used.push_back(row.parameter);
    }
    return used;
}

struct ApplyCase {
    const char* name;
    bool bulge;
    HaloKind halo;
    bool mond;                 // the MOND curve shown
    std::vector<P> darkMatter;  // the parameters dark matter uses
    std::vector<P> mondUses;    // MOND's
    bool virial;               // c200 and the rest for the dark-matter rows
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class SparcParameters : public testing::TestWithParam<ApplyCase> {};

TEST_P(SparcParameters, ApplyToTheirModel)
{
    const ApplyCase& c = GetParam();
    const GalaxyData g = Galaxy(c.bulge);
    SparcSetting setting{&g, {}, c.mond, {}, {}};
    setting.model.halo.kind = c.halo;
    const SparcSnapshot shot = Snapshot(setting);
    EXPECT_EQ(Used(shot.darkMatter), c.darkMatter);
    EXPECT_EQ(Used(shot.mond), c.mondUses);
    EXPECT_EQ(shot.darkMatter.virial.has_value(), c.virial);
    EXPECT_FALSE(shot.mond.virial);
    // A control is enabled for what dark matter uses, and for MOND's only while its curve shows.
    for (const FitParameterInfo& p : FitParameters()) {
        const auto in = [&p](const std::vector<P>& list) {
            return std::find(list.begin(), list.end(), p.parameter) != list.end();
        };
        EXPECT_EQ(Applies(setting, p.parameter), in(c.darkMatter) || (c.mond && in(c.mondUses))) << p.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, SparcParameters,
    testing::Values(
        ApplyCase{"NFW", false, HaloKind::Nfw, false, {P::UpsilonDisk, P::HaloDensity, P::HaloScale},
                  {P::UpsilonDisk, P::A0}, true},
        ApplyCase{"Einasto with a bulge", true, HaloKind::Einasto, false,
                  {P::UpsilonDisk, P::UpsilonBulge, P::HaloDensity, P::HaloScale, P::EinastoAlpha},
                  {P::UpsilonDisk, P::UpsilonBulge, P::A0}, false},
        ApplyCase{"Burkert with MOND shown", false, HaloKind::Burkert, true,
                  {P::UpsilonDisk, P::HaloDensity, P::HaloScale}, {P::UpsilonDisk, P::A0}, false},
        ApplyCase{"no halo", true, HaloKind::None, false, {P::UpsilonDisk, P::UpsilonBulge},
                  {P::UpsilonDisk, P::UpsilonBulge, P::A0}, false},
        ApplyCase{"no halo with MOND shown", false, HaloKind::None, true, {P::UpsilonDisk},
                  {P::UpsilonDisk, P::A0}, false}),
    RowName());

TEST(SparcSession, WithoutAGalaxyNothingHasABulge)
{
    const SparcSetting setting;
    EXPECT_TRUE(Applies(setting, P::UpsilonDisk));
    EXPECT_FALSE(Applies(setting, P::UpsilonBulge));
    EXPECT_TRUE(Snapshot(setting).curves.radius.empty());
}

// Nothing fitted: k = 0, and χ²/(N − k) is χ²/N of the setting's model.
TEST(SparcSession, UnfittedRowsAreTheSettingsModel)
{
    const GalaxyData g = Galaxy(false);
    SparcSetting setting{&g, {}, false, {}, {}};
    setting.model.upsilonDisk = 0.8;
    const SparcSnapshot shot = Snapshot(setting);
    for (const FitRows* rows : {&shot.darkMatter, &shot.mond}) {
        EXPECT_FALSE(rows->fitted);
        EXPECT_EQ(rows->k, 0);
        EXPECT_EQ(rows->dof, 3);
        EXPECT_EQ(rows->chi2, Chi2(g, setting.model, rows->prediction));
        EXPECT_EQ(rows->chi2PerDof, rows->chi2 / 3);
        EXPECT_EQ(RowOf(*rows, P::UpsilonDisk).value, 0.8);
        for (const ParameterRow& row : rows->parameters)
            EXPECT_FALSE(row.fitted);
    }
}

// Each row takes the error of its own parameter: the k-th free one's, whatever comes between.
TEST(SparcSession, RowsOfAFitQuoteEachParametersError)
{
    const GalaxyData g = Galaxy(true);
    SparcFit fit{&g, Prediction::DarkMatter, {}};
    FitResult& r = fit.result;
    r.model.halo.kind = HaloKind::Nfw;
    r.model.upsilonDisk = Info(P::UpsilonDisk).minimum;
    r.free = {P::UpsilonDisk, P::UpsilonBulge, P::HaloDensity, P::HaloScale};
    r.errors = {NaN, 0.05, 0.3, NaN};
    r.atBound = {P::UpsilonDisk};
    r.points = 3;
    r.dof = -1;
    r.chi2PerDof = NaN;
    const FitRows rows = RowsOf(fit);
    EXPECT_TRUE(rows.fitted);
    EXPECT_EQ(rows.k, 4);
    EXPECT_EQ(rows.dof, -1);

    struct Expected {
        P parameter;
        bool fitted;
        QuotedError::Form form;
        double sigma;
    };
    const Expected expected[] = {{P::UpsilonDisk, true, QuotedError::Form::AtBound, NaN},
                                 {P::UpsilonBulge, true, QuotedError::Form::PlusMinus, 0.05},
                                 {P::HaloDensity, true, QuotedError::Form::Factor, 0.3},
                                 {P::HaloScale, true, QuotedError::Form::Undetermined, NaN},
                                 {P::EinastoAlpha, false, QuotedError::Form::Undetermined, NaN},
                                 {P::A0, false, QuotedError::Form::Undetermined, NaN}};
    for (const Expected& e : expected) {
        const ParameterRow& row = RowOf(rows, e.parameter);
        SCOPED_TRACE(Info(e.parameter).key);
        EXPECT_EQ(row.parameter, e.parameter);
        EXPECT_EQ(row.fitted, e.fitted);
        if (e.fitted) {
            EXPECT_EQ(row.error.form, e.form);
        }
        EXPECT_EQ(std::isnan(row.sigma), std::isnan(e.sigma));
        if (!std::isnan(e.sigma)) {
            EXPECT_EQ(row.sigma, e.sigma);
        }
    }
    EXPECT_DOUBLE_EQ(RowOf(rows, P::HaloDensity).error.value, std::pow(10.0, 0.3));
    EXPECT_EQ(RowOf(rows, P::UpsilonDisk).value, Info(P::UpsilonDisk).minimum);
}

// A fit of the disk alone, as if run for the galaxy.
SparcFit DiskFit(const GalaxyData& galaxy, Prediction prediction, double upsilonDisk)
{
    SparcFit fit{&galaxy, prediction, {}};
    fit.result.model.halo.kind = HaloKind::None;
    fit.result.model.upsilonDisk = upsilonDisk;
    fit.result.free = {P::UpsilonDisk};
    fit.result.errors = {0.1};
    return fit;
}

// The user chose another galaxy while a fit ran: its result is dropped. A fit taken stays
// with its galaxy, shown while that galaxy is the setting's.
TEST(SparcSession, FitShownOnlyForItsGalaxy)
{
    const GalaxyData first = Galaxy(false), second = Galaxy(true);
    SparcSetting setting{&first, {}, false, {}, {}};
    setting.model.halo.kind = HaloKind::None;
    const SparcFit fit = DiskFit(first, Prediction::Mond, 0.9);

    SparcSetting moved = setting;
    moved.galaxy = &second;
    EXPECT_EQ(TakeFit(moved, fit), FitOutcome::OtherGalaxy);
    EXPECT_TRUE(moved.fits.empty());

    SparcFit cancelled = fit;
    cancelled.result.cancelled = true;
    EXPECT_EQ(TakeFit(setting, cancelled), FitOutcome::Cancelled);
    EXPECT_TRUE(setting.fits.empty());

    EXPECT_EQ(TakeFit(setting, fit), FitOutcome::Taken);
    EXPECT_EQ(setting.model.upsilonDisk, DefaultUpsilonDisk);  // the window puts the fit into its controls
    const SparcSnapshot shot = Snapshot(setting);
    EXPECT_TRUE(shot.mond.fitted);
    EXPECT_FALSE(shot.darkMatter.fitted);
    // The MOND curve is the fit's, the others the setting's.
    MassModel fitted = setting.model;
    fitted.upsilonDisk = 0.9;
    EXPECT_EQ(shot.curves.mond, CurvesAtPoints(first, fitted).mond);
    EXPECT_EQ(shot.curves.total, CurvesAtPoints(first, setting.model).total);

    setting.galaxy = &second;
    const SparcSnapshot other = Snapshot(setting);
    EXPECT_FALSE(other.mond.fitted);
    EXPECT_EQ(other.curves.mond, CurvesAtPoints(second, setting.model).mond);
    setting.galaxy = &first;
    EXPECT_TRUE(Snapshot(setting).mond.fitted);
}

// Each galaxy keeps the last fit of each model taken for it; a fit replaces only its own
// galaxy's fit of its own model.
TEST(SparcSession, EachGalaxyKeepsItsOwnFits)
{
    const GalaxyData first = Galaxy(false), second = Galaxy(true);
    SparcSetting setting{&first, {}, true, {}, {}};
    const auto upsilon = [](const std::optional<SparcFit>& fit) {
        return fit ? fit->result.model.upsilonDisk : NaN;
    };
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::DarkMatter, 0.6)), FitOutcome::Taken);
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::Mond, 0.9)), FitOutcome::Taken);

    FollowControls(setting, &second, setting.model, true);
    EXPECT_FALSE(FitsOf(setting).darkMatter);
    EXPECT_FALSE(FitsOf(setting).mond);
    EXPECT_EQ(&MondModel(setting), &setting.model);
    ASSERT_EQ(TakeFit(setting, DiskFit(second, Prediction::Mond, 0.3)), FitOutcome::Taken);

    FollowControls(setting, &first, setting.model, true);
    EXPECT_EQ(upsilon(FitsOf(setting).darkMatter), 0.6);
    EXPECT_EQ(upsilon(FitsOf(setting).mond), 0.9);
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::DarkMatter, 0.7)), FitOutcome::Taken);
    EXPECT_EQ(upsilon(FitsOf(setting).darkMatter), 0.7);
    EXPECT_EQ(upsilon(FitsOf(setting).mond), 0.9);
    EXPECT_EQ(upsilon(setting.fits.at(&second).mond), 0.3);
    EXPECT_FALSE(setting.fits.at(&second).darkMatter);
}

// After both fits the snapshot holds both, each with its own Υ: dark matter's rows are its fit's
// while the curves other than MOND's are the setting's (the controls'), MOND's rows and curve its
// fit's. MOND's controls apply again once its curve is switched off and on, which drops its fit.
TEST(SparcSession, BothModelsSideBySide)
{
    const GalaxyData first = Galaxy(false), second = Galaxy(true);
    SparcSetting setting{&first, {}, true, {}, {}};
    setting.model.halo.kind = HaloKind::None;
    setting.model.upsilonDisk = 0.5;
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::Mond, 0.9)), FitOutcome::Taken);
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::DarkMatter, 0.6)), FitOutcome::Taken);
    EXPECT_FALSE(Applies(setting, P::A0));
    EXPECT_FALSE(MondFollowsSetting(setting));
    EXPECT_TRUE(Applies(setting, P::UpsilonDisk));

    const SparcSnapshot shot = Snapshot(setting);
    ASSERT_TRUE(shot.darkMatter.fitted && shot.mond.fitted);
    EXPECT_EQ(RowOf(shot.darkMatter, P::UpsilonDisk).value, 0.6);
    EXPECT_EQ(RowOf(shot.mond, P::UpsilonDisk).value, 0.9);
    EXPECT_EQ(MondModel(setting).upsilonDisk, 0.9);
    EXPECT_EQ(shot.curves.total, CurvesAtPoints(first, setting.model).total);
    EXPECT_EQ(shot.curves.disk, CurvesAtPoints(first, setting.model).disk);
    EXPECT_EQ(shot.curves.mond, CurvesAtPoints(first, MondModel(setting)).mond);
    EXPECT_NE(shot.curves.mond, CurvesAtPoints(first, setting.model).mond);

    // Arriving with MOND off keeps a galaxy's MOND fit; switching it off there drops it.
    ASSERT_EQ(TakeFit(setting, DiskFit(first, Prediction::Mond, 0.9)), FitOutcome::Taken);
    FollowControls(setting, &second, setting.model, false);
    FollowControls(setting, &first, setting.model, false);
    EXPECT_TRUE(FitsOf(setting).mond);
    FollowControls(setting, &first, setting.model, true);
    FollowControls(setting, &first, setting.model, false);
    EXPECT_FALSE(FitsOf(setting).mond);
    EXPECT_TRUE(FitsOf(setting).darkMatter);
    FollowControls(setting, &first, setting.model, true);
    EXPECT_TRUE(MondFollowsSetting(setting));
    EXPECT_TRUE(Applies(setting, P::A0));
    EXPECT_EQ(Snapshot(setting).curves.mond, CurvesAtPoints(first, setting.model).mond);
}

TEST(SparcSession, FitRunsWithTheSettingsOptions)
{
    const GalaxyData g = Galaxy(false);
    SparcSetting setting{&g, {}, false, {}, {}};
    setting.fitOptions.freeA0 = true;
    const SparcFit fit = RunFit(setting, Prediction::Mond);
    EXPECT_EQ(fit.galaxy, &g);
    EXPECT_EQ(fit.prediction, Prediction::Mond);
    EXPECT_EQ(fit.result.free, (std::vector<P>{P::UpsilonDisk, P::A0}));
    EXPECT_EQ(RunFit(setting, Prediction::DarkMatter).result.free,
              (std::vector<P>{P::UpsilonDisk, P::HaloDensity, P::HaloScale}));
}

}  // namespace
