// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom session: the dark-matter fit's statistics count its parameters only while the
// sliders stand where it put them, MOND keeps the disk it was fitted, and a snapshot holds what
// its setting asks for.
#include "ClassroomGas.h"
#include "ClassroomSession.h"
#include "Mond.h"
#include "Parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace {

struct StandCase {
    const char* name;
    std::function<void(ClassroomSetting&)> change;
    int totalParameters;  // k of the dark-matter line after the change
    int mondParameters;   // k of the MOND line, -1 where none is shown
};

void PrintTo(const StandCase& c, std::ostream* os) { *os << c.name; }

constexpr std::array<bool, 4> NoBound{};

// NGC 2903's isothermal best fit leaves ρ0 at its bound; MOND is fitted beside it.
ClassroomSetting FittedBoth()
{
    ClassroomSetting setting;
    setting.galaxy = FindGalaxy("NGC 2903");
    setting.profile = HaloProfile::Isothermal;
    setting.bestFit = BestFitRecord(setting);
    setting.positions = setting.bestFit->positions;
    setting.mondFit = MondFitRecord(setting);
    setting.mond = true;
    return setting;
}

class FitStands : public testing::TestWithParam<StandCase> {};

TEST_P(FitStands, WhileItsSettingDoes)
{
    ClassroomSetting setting = FittedBoth();
    ASSERT_TRUE(setting.bestFit->atBound[2]) << "a bound to carry";
    GetParam().change(setting);
    const ClassroomSnapshot shot = Snapshot(setting);

    EXPECT_EQ(shot.total.parameters, GetParam().totalParameters);
    EXPECT_EQ(shot.total.atBound, GetParam().totalParameters ? setting.bestFit->atBound : NoBound);
    ASSERT_EQ(shot.mond.has_value(), GetParam().mondParameters >= 0);
    if (shot.mond) {
        EXPECT_EQ(shot.mond->parameters, GetParam().mondParameters);
        EXPECT_EQ(shot.mond->atBound, GetParam().mondParameters ? setting.mondFit->atBound : NoBound);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, FitStands, testing::Values(
    StandCase{"unchanged", [](ClassroomSetting&) {}, BestFitParameters, MondFitParameters},
    StandCase{"disk slider", [](ClassroomSetting& s) { ++s.positions.p2; }, 0, MondFitParameters},
    StandCase{"halo slider", [](ClassroomSetting& s) { --s.positions.p4; }, 0, MondFitParameters},
    StandCase{"profile", [](ClassroomSetting& s) { s.profile = HaloProfile::Nfw; }, 0, MondFitParameters},
    StandCase{"galaxy", [](ClassroomSetting& s) { s.galaxy = FindGalaxy("NGC 3198"); }, 0, 0},
    StandCase{"gas", [](ClassroomSetting& s) { s.gas = true; }, 0, 0},
    StandCase{"MOND curve off", [](ClassroomSetting& s) { s.mond = false; }, BestFitParameters, -1}),
    [](const testing::TestParamInfo<StandCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// After both fits the chart shows both models, each with its own disk: the sliders move the
// dark-matter curve, MOND's stays the curve of its fitted disk, as the MOND fit's statistics do.
TEST(BothFits, EachModelKeepsItsDisk)
{
    ClassroomSetting setting = FittedBoth();
    const auto curve = [](const ClassroomSnapshot& shot, std::string_view name) {
        const auto it = std::find_if(shot.curves.begin(), shot.curves.end(),
                                     [name](const Curve& c) { return c.name == name; });
        return it == shot.curves.end() ? std::vector<std::int32_t>{} : it->rows;
    };
    const ClassroomSnapshot fitted = Snapshot(setting);
    const SliderPositions mondDisk = setting.mondFit->positions;
    ASSERT_FALSE(mondDisk.p1 == setting.positions.p1 && mondDisk.p2 == setting.positions.p2)
        << "the two fits must find different disks for this test";

    // MOND's curve, line and texts are those of a model at its fitted disk.
    const ModelState own = StateAt(*setting.galaxy, {mondDisk.p1, mondDisk.p2, 0, 0}, setting.profile);
    EXPECT_EQ(fitted.mond->quality->chi2, MondFit(own, *setting.galaxy)->chi2);
    const std::vector<Curve> ownCurves = ComputeCurves(own, *setting.galaxy, CurveMode::Velocity, false, true);
    EXPECT_EQ(curve(fitted, "mond"), ownCurves.back().rows);
    ASSERT_TRUE(fitted.mondDisk);
    EXPECT_EQ(*fitted.mondDisk, (std::array{ParameterTexts(own, ",")[0], ParameterTexts(own, ",")[1]}));
    // The dark-matter curve is the sliders' model.
    EXPECT_EQ(fitted.total.quality->chi2, TotalVelocityFit(fitted.state, *setting.galaxy)->chi2);

    setting.positions.p1 -= 20;
    const ClassroomSnapshot moved = Snapshot(setting);
    EXPECT_EQ(curve(moved, "mond"), curve(fitted, "mond"));
    EXPECT_NE(curve(moved, "total"), curve(fitted, "total"));
    EXPECT_EQ(moved.mond->quality->chi2, fitted.mond->quality->chi2);

    // Without a MOND fit, MOND follows the sliders' disk.
    setting.mondFit.reset();
    const ClassroomSnapshot follows = Snapshot(setting);
    EXPECT_FALSE(follows.mondDisk);
    EXPECT_EQ(follows.mond->quality->chi2, MondFit(follows.state, *setting.galaxy)->chi2);
    EXPECT_NE(curve(follows, "mond"), curve(fitted, "mond"));
}

// With the gas on, the snapshot's model, budget and fits include it, and the fit records the
// gas it was made with.
TEST(Snapshot, CarriesTheGasIntoModelBudgetAndFit)
{
    ClassroomSetting setting;
    setting.galaxy = FindGalaxy("NGC 2403");
    ASSERT_NE(ClassroomGas(*setting.galaxy), nullptr);
    setting.components = true;
    const ClassroomSnapshot without = Snapshot(setting);
    setting.gas = true;
    const ClassroomSnapshot with = Snapshot(setting);

    EXPECT_EQ(with.state.Gas, ClassroomGas(*setting.galaxy));
    EXPECT_EQ(without.state.Gas, nullptr);
    EXPECT_GT(with.state.GasMass, 0);
    EXPECT_FALSE(with.texts.masses.gas.empty());
    EXPECT_GT(with.bars.gas, 0);
    EXPECT_EQ(without.bars.gas, 0);
    EXPECT_EQ(with.curves.size(), without.curves.size() + 1);
    ASSERT_TRUE(with.total.quality && without.total.quality);
    EXPECT_NE(with.total.quality->chi2, without.total.quality->chi2);
    EXPECT_TRUE(BestFitRecord(setting).gas);
}

// The samples of a snapshot are the values its curves' rows were rounded from.
TEST(Snapshot, SamplesAreTheValuesOfItsCurves)
{
    ClassroomSetting setting;
    setting.positions = Preset(*setting.galaxy, HaloProfile::Nfw);
    setting.profile = HaloProfile::Nfw;
    setting.components = true;
    setting.mond = true;
    for (const CurveMode mode : {CurveMode::Velocity, CurveMode::Mass}) {
        setting.mode = mode;
        const ClassroomSnapshot shot = Snapshot(setting);
        const std::vector<CurveSamples> samples = Samples(shot);
        ASSERT_EQ(samples.size(), shot.curves.size());
        const ChartGeometry chart = ChartFor(*setting.galaxy, mode);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            EXPECT_EQ(samples[k].name, shot.curves[k].name);
            ASSERT_EQ(samples[k].values.size(), shot.curves[k].rows.size());
            for (std::size_t i = 0; i < samples[k].values.size(); ++i)
                ASSERT_EQ(chart.PlotRow(samples[k].values[i]), shot.curves[k].rows[i]) << samples[k].name << " " << i;
        }
    }
}

}  // namespace
