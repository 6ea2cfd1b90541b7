// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the plotter draws, and what it draws in which order.
#include "Catalogue.h"
#include "ClassroomGas.h"
#include "ClassroomSession.h"
#include "CurveKernel.h"
#include "Gas.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "Plotter.h"
#include "RecordingSurface.h"
#include "Rounding.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

// Sample columns run from 1 to 626, so both ends of the plot are covered. The entries pair up by
// position with RowCase::rows, so changing one list means changing the other.
constexpr std::array<int, 10> Columns{1, 10, 50, 100, 200, 300, 400, 500, 600, 626};
// Marks a column that lies before the curve's first sample. It must stay a value that no expected
// row takes.
constexpr int NoSample = 9999;

struct RowCase {
    const char* galaxy;
    PresetKind kind;
    CurveMode mode;
    const char* curve;
    std::array<int, 10> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in RowCase's namespace.
// The preset kind is not printed: two cases that differ in nothing else would read alike.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.galaxy << ' ' << (c.mode == CurveMode::Velocity ? "velocity " : "mass ") << c.curve;
}

// Runs a preset through UpdateModel. The slider positions and the profile must come from the same
// kind, or the sliders would be applied to a profile they were not chosen for.
ModelState PresetState(const GalaxyProfile& galaxy, PresetKind kind)
{
    ModelState s;
    UpdateModel(s, Preset(galaxy, kind), PresetProfile(kind), galaxy, ",");
    return s;
}

class CurveRows : public testing::TestWithParam<RowCase> {};

TEST_P(CurveRows, LieOnTheExpectedRows)
{
    const RowCase& c = GetParam();
    const GalaxyProfile& galaxy = *FindGalaxy(c.galaxy);
    // Components are asked for because in velocity mode the disk and halo curves are left out
    // otherwise.
    const std::vector<Curve> curves = ComputeCurves(PresetState(galaxy, c.kind), galaxy, c.mode, true);
    const auto it = std::find_if(curves.begin(), curves.end(),
                                 [&](const Curve& curve) { return curve.name == c.curve; });
    ASSERT_NE(it, curves.end());
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        const int i = Columns[k];
        // A curve may start later than column 1: the halo's mass curve starts at column 2, so
        // column 1 has no row to compare and only the late start is checked.
        if (c.rows[k] == NoSample) {
            EXPECT_LT(i, it->first);
            continue;
        }
        // Fatal on purpose: with i below first, the index in the next statement would be negative.
        ASSERT_GE(i, it->first);
        // rows[0] belongs to column first, not to column 0. With first = 2, column 10 is rows[8].
        EXPECT_EQ(it->rows[i - it->first], c.rows[k]) << "column " << i;
    }
}

constexpr auto Velocity = CurveMode::Velocity;
constexpr auto Mass = CurveMode::Mass;
constexpr PresetKind Iso = HaloProfile::Isothermal;
constexpr PresetKind Nfw = HaloProfile::Nfw;

// Rows count downwards from the zero row 474, so a height is 474 minus the row. At column 626 of
// NGC 3198 the velocities add in squares: heights 152 and 322 give √(152² + 322²) ≈ 356, row 118.
// Masses add directly: 68 + 316 = 384, row 90. Each curve is rounded on its own, so a sum can be
// one off: for NGC 2903, 83 + 462 = 545, but the total's row −70 means 544. Negative rows are
// expected, as curves are not clipped at the top.
INSTANTIATE_TEST_SUITE_P(Presets, CurveRows, testing::Values(
    RowCase{"NGC 3198", Iso, Velocity, "disk", {460, 376, 208, 155, 187, 240, 277, 301, 318, 322}},
    RowCase{"NGC 3198", Iso, Velocity, "halo", {472, 457, 392, 327, 247, 205, 181, 165, 154, 152}},
    RowCase{"NGC 3198", Iso, Velocity, "total", {460, 375, 195, 122, 108, 118, 121, 120, 118, 118}},
    RowCase{"NGC 3198", Iso, Mass, "disk", {474, 473, 457, 435, 413, 407, 406, 406, 406, 406}},
    RowCase{"NGC 3198", Iso, Mass, "halo", {NoSample, 474, 472, 463, 424, 368, 307, 242, 175, 158}},
    RowCase{"NGC 3198", Iso, Mass, "total", {474, 473, 456, 425, 363, 302, 239, 174, 107, 90}},
    RowCase{"NGC 2903", Nfw, Velocity, "disk", {450, 320, 129, 131, 223, 277, 306, 325, 339, 342}},
    RowCase{"NGC 2903", Nfw, Velocity, "halo", {447, 390, 301, 250, 202, 181, 170, 165, 163, 163}},
    RowCase{"NGC 2903", Nfw, Velocity, "total", {438, 299, 88, 64, 104, 121, 127, 131, 135, 136}},
    RowCase{"NGC 2903", Nfw, Mass, "disk", {474, 471, 437, 407, 393, 392, 391, 391, 391, 391}},
    RowCase{"NGC 2903", Nfw, Mass, "halo", {NoSample, 473, 463, 436, 361, 277, 192, 110, 32, 12}},
    RowCase{"NGC 2903", Nfw, Mass, "total", {474, 470, 425, 369, 280, 195, 110, 28, -51, -70}}),
    RowName());

struct DrawCase {
    CurveMode mode;
    bool components;
    std::vector<Pen> pens;
    // The first sample column of each curve, in the order of pens; both lists need the same
    // length, since one index reads both.
    std::vector<int> firsts;
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << (c.mode == CurveMode::Velocity ? "velocity" : "mass") << (c.components ? " with components" : "");
}

class DrawOrder : public testing::TestWithParam<DrawCase> {};

// Walks the recorded operations with one running index: each curve takes a SetPen, a MoveTo and
// one LineTo per column from its first sample to 626. The rows themselves are left to CurveRows;
// here only the order, the pens and the columns count.
TEST_P(DrawOrder, WipesThenDrawsEachCurveFromTheZeroRow)
{
    const DrawCase& c = GetParam();
    ClassroomSetting setting;
    setting.positions = Preset(*setting.galaxy, HaloProfile::Isothermal);
    setting.profile = HaloProfile::Isothermal;
    setting.mode = c.mode;
    setting.components = c.components;
    const ClassroomSnapshot shot = Snapshot(setting);
    RecordingSurface surface;
    surface.MoveTo(5, 5);  // an earlier curve the wipe must remove
    DrawCurves(shot.curves, surface);

    EXPECT_EQ(surface.wipes(), 1);
    // The texts and bars are the same in all four cases: neither the mode nor the components
    // setting may change them.
    EXPECT_EQ(shot.texts.masses.disk, "28,7");
    EXPECT_EQ(shot.texts.masses.halo, "126,0");
    EXPECT_EQ(shot.bars.halo, 151);
    EXPECT_EQ(shot.bars.disk, 35);

    const std::vector<PlotOp>& ops = surface.ops();
    std::size_t at = 0;
    for (std::size_t k = 0; k < c.pens.size(); ++k) {
        ASSERT_LT(at + 1, ops.size());
        EXPECT_EQ(ops[at], (PlotOp{PlotOp::Kind::SetPen, c.pens[k], 0, 0}));
        // The pen starts at column 1 on the zero row even where the first sample is column 2, so
        // that curve begins with a slanted line from the axis.
        EXPECT_EQ(ops[at + 1], (PlotOp{PlotOp::Kind::MoveTo, {}, 1, 474}));
        at += 2;
        for (int i = c.firsts[k]; i <= 626; ++i, ++at) {
            ASSERT_LT(at, ops.size());
            ASSERT_EQ(ops[at].kind, PlotOp::Kind::LineTo);
            ASSERT_EQ(ops[at].x, i);
        }
    }
    // Nothing may follow the last curve. In mass mode that makes 628 + 627 + 628 = 1883
    // operations.
    EXPECT_EQ(at, ops.size());
}

// Components matter in velocity mode only: without them just the black total remains, while mass
// mode draws all three curves either way.
INSTANTIATE_TEST_SUITE_P(Modes, DrawOrder, testing::Values(
    DrawCase{CurveMode::Velocity, true, {{1, Red}, {1, Blue}, {2, Black}}, {1, 1, 1}},
    DrawCase{CurveMode::Velocity, false, {{2, Black}}, {1}},
    DrawCase{CurveMode::Mass, true, {{2, Red}, {2, Blue}, {2, Black}}, {1, 2, 1}},
    DrawCase{CurveMode::Mass, false, {{2, Red}, {2, Blue}, {2, Black}}, {1, 2, 1}}),
    RowName());

TEST(Plotter, WithoutHaloTheTotalCurveCoincidesWithTheDisk)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        const std::vector<Curve> curves =
            ComputeCurves(PresetState(galaxy, StartPreset), galaxy, CurveMode::Velocity, true);
        // The indices below rely on the order disk, halo, total.
        ASSERT_EQ(curves.size(), 3u);
        EXPECT_EQ(curves[0].rows, curves[2].rows) << galaxy.name;
        // A halo without velocity lies on the zero row in all 626 columns.
        EXPECT_EQ(curves[1].rows, std::vector<std::int32_t>(626, 474)) << galaxy.name;
    }
}

TEST(Plotter, LastSampleIsAt31Point3Kpc)
{
    // Columns are 50 pc apart, so column 626 is at 626 · 50 = 31300 pc. The comparison is exact,
    // in long double.
    EXPECT_EQ(ChartGeometry::SampleRadius(626), 31300 * 3.0856778e16L);
    EXPECT_EQ(ChartGeometry::SampleRadius(1), 50 * 3.0856778e16L);
}

}  // namespace

namespace {

TEST(Plotter, MondCurveComesLastAndOnlyInVelocityMode)
{
    const GalaxyProfile& galaxy = Galaxies()[0];
    const ModelState s = PresetState(galaxy, HaloProfile::Isothermal);
    const std::vector<Curve> curves = ComputeCurves(s, galaxy, CurveMode::Velocity, false, true);
    // Without components only the total is left, at index 0, and the MOND curve follows it.
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].name, "mond");
    EXPECT_EQ(curves[1].pen, (Pen{2, Green}));
    const long double r = ChartGeometry::SampleRadius(300);
    // Column 300 is at index 299, because this curve starts at column 1. The expected row is
    // worked out from the model directly, with the galaxy's own plot scale.
    EXPECT_EQ(curves[1].rows[299], 474 - Round(MondVelocity(s, r) * galaxy.velocityChart.plotScale));
    // The disk, halo and total curves are unchanged by it.
    EXPECT_EQ(curves[0], ComputeCurves(s, galaxy, CurveMode::Velocity, false)[0]);
    for (const Curve& curve : ComputeCurves(s, galaxy, CurveMode::Mass, true, true))
        EXPECT_NE(curve.name, "mond");
}

// The test command runs these once more with each instruction set's kernel forced through
// ROTATIONSKURVEN_SIMD; a set this processor lacks would silently run the best one instead.
class EstimatedRows : public testing::Test {
protected:
    // Skipping here keeps the test bodies from running at all. With the variable unset, set stays
    // empty and the tests run with the default choice.
    void SetUp() override
    {
        const char* forced = std::getenv("ROTATIONSKURVEN_SIMD");
        const std::optional<kernel::InstructionSet> set = forced ? kernel::ParseInstructionSet(forced) : std::nullopt;
        if (set && !kernel::Supported(*set))
            GTEST_SKIP() << "this processor lacks " << forced;
    }
};

// The rows come from double-precision estimates wherever their rounding is certain and from
// the extended-precision model elsewhere; either way they are the extended-precision rows.
// A quick sample of the exactness check (compare-rows): every preset with and without the
// gas, disks so small that most columns lie beyond the estimates' reach (y > 700), a gas
// pulling outward so hard that the total mass passes through 0, and seeded random states of
// every galaxy, profile and gas.
TEST_F(EstimatedRows, EqualTheExtendedPrecisionRows)
{
    struct Sample {
        ModelState s;
        // Only the address is kept, so add must be given a galaxy that outlives the loop over the
        // samples, such as a catalogue entry.
        const GalaxyProfile* galaxy;
        std::string name;
    };
    std::vector<Sample> samples;
    const auto add = [&](const GalaxyProfile& galaxy, SliderPositions p, HaloProfile profile, const GasComponent* gas,
                         std::string what) {
        samples.push_back({StateAt(galaxy, p, profile, gas), &galaxy,
                           std::string(galaxy.name) + " " + what + " " + std::to_string(p.p1) + ", " +
                               std::to_string(p.p2) + ", " + std::to_string(p.p3) + ", " + std::to_string(p.p4) +
                               " " + std::string(Entry(profile).keyword) + (gas ? " gas" : "")});
    };
    for (const GalaxyProfile& galaxy : Galaxies()) {
        for (const PresetKind kind : {StartPreset, PresetKind(HaloProfile::Isothermal), PresetKind(HaloProfile::Nfw)}) {
            // The cast gives both list elements the same type; a bare nullptr beside a pointer
            // would leave the loop's list without a deducible type.
            for (const GasComponent* gas : {static_cast<const GasComponent*>(nullptr), ClassroomGas(galaxy)})
                add(galaxy, Preset(galaxy, kind), PresetProfile(kind), gas, "preset");
        }
    }
    const GalaxyProfile& ngc3198 = *FindGalaxy("NGC 3198");
    for (const int p2 : {-199, -198, -195, -190, -180})
        add(ngc3198, {300, p2, 1200, -300}, HaloProfile::Isothermal, nullptr, "small disk");
    // V·|V| = −(150 km/s)² out to 20 kpc, then Kepler: the total mass crosses 0 in the plot.
    const std::array<double, 3> radii{3e19, 3e20, 6e20};
    const std::array<double, 3> velocities{-1.5e5, -1.5e5, -1.5e5};
    // The table ends at 6e20 m, between columns 388 and 389, so the plot shows both the tabulated
    // part and the Kepler part beyond it.
    const GasComponent outward(radii, velocities);
    for (const int p1 : {100, 200, 300, 450})
        add(ngc3198, {p1, 40, 0, 105}, HaloProfile::Isothermal, &outward, "outward gas");
    // The fixed seed repeats the same states on every run with one standard library; another
    // library may map the generator's numbers to other slider positions.
    std::mt19937 random(15);
    const auto uniform = [&](const SliderRange& range) {
        return std::uniform_int_distribution<int>(range.minimum, range.maximum)(random);
    };
    for (int k = 0; k < 300; ++k) {
        // Braces evaluate their elements from left to right, so the four draws always go to p1 to
        // p4 in that order.
        const SliderPositions p{uniform(SliderRanges[0]), uniform(SliderRanges[1]), uniform(SliderRanges[2]),
                                uniform(SliderRanges[3])};
        const GalaxyProfile& galaxy = Galaxies()[k % Galaxies().size()];
        // The galaxy changes with each k, the profile with every fourth and the gas with every
        // third, so the combinations vary: k = 0 to 3 share a profile, and of these 0 and 3 have
        // gas.
        const HaloProfile profile = HaloProfiles()[k / 4 % HaloProfileCount].profile;
        add(galaxy, p, profile, k % 3 == 0 ? ClassroomGas(galaxy) : nullptr, "random");
    }
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        const ModelState& s = sample.s;
        const GalaxyProfile& galaxy = *sample.galaxy;
        EXPECT_EQ(ComputeCurves(s, galaxy, CurveMode::Velocity, true, true),
                  ExtendedPrecisionCurves(s, galaxy, CurveMode::Velocity, true, true));
        // The total on its own is compared too, since leaving out the components must not change
        // its rows.
        EXPECT_EQ(ComputeCurves(s, galaxy, CurveMode::Velocity, false),
                  ExtendedPrecisionCurves(s, galaxy, CurveMode::Velocity, false));
        EXPECT_EQ(ComputeCurves(s, galaxy, CurveMode::Mass, true), ExtendedPrecisionCurves(s, galaxy, CurveMode::Mass, true));
    }
}

// The rows of the disk and halo curves are kept from one recompute to the next: each step
// here changes one thing they depend on, and a curve kept too long would show the last rows.
TEST_F(EstimatedRows, KeptOnlyWhileTheirParametersStay)
{
    const GalaxyProfile& ngc3198 = *FindGalaxy("NGC 3198");
    const GalaxyProfile& ngc2903 = *FindGalaxy("NGC 2903");  // the other velocity scale
    // The order matters: each step is compared against whatever the step before left behind.
    // "back" undoes all six changes at once, so rows kept from "velocity scale" would fail there.
    const struct Step {
        const char* what;
        const GalaxyProfile* galaxy;
        SliderPositions p;
        HaloProfile profile;
    } steps[] = {
        {"start", &ngc3198, {300, 40, 1200, 105}, HaloProfile::Isothermal},
        {"ScrollBar1", &ngc3198, {301, 40, 1200, 105}, HaloProfile::Isothermal},
        {"ScrollBar3", &ngc3198, {301, 40, 1201, 105}, HaloProfile::Isothermal},
        {"ScrollBar2", &ngc3198, {301, 41, 1201, 105}, HaloProfile::Isothermal},
        {"ScrollBar4", &ngc3198, {301, 41, 1201, 106}, HaloProfile::Isothermal},
        {"profile", &ngc3198, {301, 41, 1201, 106}, HaloProfile::Nfw},
        {"velocity scale", &ngc2903, {301, 41, 1201, 106}, HaloProfile::Nfw},
        {"back", &ngc3198, {300, 40, 1200, 105}, HaloProfile::Isothermal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const ModelState s = StateAt(*step.galaxy, step.p, step.profile);
        // Components are on so that the disk and halo rows are compared themselves, not just
        // through the total.
        EXPECT_EQ(ComputeCurves(s, *step.galaxy, CurveMode::Velocity, true),
                  ExtendedPrecisionCurves(s, *step.galaxy, CurveMode::Velocity, true));
    }
}

}  // namespace
