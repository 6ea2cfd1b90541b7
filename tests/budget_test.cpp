// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and bars of every preset, and the large masses that switch layout.
#include "Catalogue.h"
#include "ModelUpdate.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace {

// Pushes slider presets through UpdateModel and compares the resulting texts and bar widths with
// literal values. UpdateModel also fills the ModelState it is given, and BarWidths reads that
// state, so a test calls BarWidths only after UpdateModel. The tables print each row through
// PrintTo, and RowName turns that text into the test's name. The plain tests at the end check
// intermediate masses, the lookup of galaxies and how the start preset relates to the isothermal
// example.
struct PresetRow {
    const char* galaxy;
    PresetKind kind;
    const char* edit[8];  // Edit1 .. Edit8
    int shape1;
    int shape2;
};

// GoogleTest finds this by the row's type, so it has to stay in the same namespace as PresetRow.
// The text must differ from row to row because it becomes the test name: "NGC 3198 start" gives
// "NGC_3198_start".
void PrintTo(const PresetRow& row, std::ostream* os)
{
    *os << row.galaxy << ' ';
    // An empty kind is the start preset, which has no keyword of its own.
    if (row.kind)
        *os << Entry(*row.kind).keyword << " example";
    else
        *os << "start";
}

class PresetBudget : public testing::TestWithParam<PresetRow> {};

TEST_P(PresetBudget, FillsEveryBoxAndBar)
{
    const PresetRow& row = GetParam();
    const GalaxyProfile* galaxy = FindGalaxy(row.galaxy);
    // The pointer is dereferenced below, so a missing galaxy has to end the test here.
    ASSERT_NE(galaxy, nullptr);
    ModelState s;
    const DisplayTexts t = UpdateModel(s, Preset(*galaxy, row.kind),
                                       PresetProfile(row.kind), *galaxy, ",");
    EXPECT_EQ(t.parameters[0], row.edit[0]);
    EXPECT_EQ(t.parameters[1], row.edit[1]);
    EXPECT_EQ(t.parameters[2], row.edit[2]);
    EXPECT_EQ(t.parameters[3], row.edit[3]);
    // From here the boxes do not follow the order of the structures: disk mass, halo share, disk
    // share, and the halo mass last.
    EXPECT_EQ(t.masses.disk, row.edit[4]);
    EXPECT_EQ(t.shares.halo, row.edit[5]);
    EXPECT_EQ(t.shares.disk, row.edit[6]);
    EXPECT_EQ(t.masses.halo, row.edit[7]);
    // Works on the state that UpdateModel has just filled, not on the texts.
    const BarWidthPair bars = BarWidths(s);
    EXPECT_EQ(bars.halo, row.shape1);
    EXPECT_EQ(bars.disk, row.shape2);
}

constexpr PresetKind Start = StartPreset;
constexpr PresetKind IsothermalExample = HaloProfile::Isothermal;
constexpr PresetKind NfwExample = HaloProfile::Nfw;
// Four galaxies in three kinds each. In the start rows the halo has mass "0,0" and share "0 %",
// yet its bar keeps a width of 1.
INSTANTIATE_TEST_SUITE_P(AllPresets, PresetBudget, testing::Values(
    PresetRow{"NGC 3198", Start, {"1,38", "2,63", "0,00E+00", "6,41", "28,7", "0 %", "100 %", "0,0"}, 1, 35},
    PresetRow{"NGC 6503", Start, {"1,60", "1,49", "0,00E+00", "4,02", "10,6", "0 %", "100 %", "0,0"}, 1, 14},
    PresetRow{"NGC 2403", Start, {"1,04", "2,05", "0,00E+00", "3,22", "13,1", "0 %", "100 %", "0,0"}, 1, 17},
    PresetRow{"NGC 2903", Start, {"4,30", "1,75", "0,00E+00", "3,35", "39,6", "0 %", "100 %", "0,0"}, 1, 48},
    PresetRow{"NGC 3198", IsothermalExample, {"1,38", "2,63", "7,75E-22", "6,41", "28,7", "81 %", "19 %", "126,0"}, 151, 35},
    PresetRow{"NGC 6503", IsothermalExample, {"1,60", "1,49", "1,14E-21", "4,02", "10,6", "84 %", "16 %", "56,1"}, 68, 14},
    PresetRow{"NGC 2403", IsothermalExample, {"1,04", "2,05", "2,13E-21", "3,22", "13,1", "83 %", "17 %", "63,4"}, 77, 17},
    PresetRow{"NGC 2903", IsothermalExample, {"4,30", "1,75", "3,50E-21", "3,35", "39,6", "78 %", "22 %", "140,0"}, 168, 48},
    PresetRow{"NGC 3198", NfwExample, {"1,15", "2,66", "1,72E-22", "25,97", "24,5", "84 %", "16 %", "129,0"}, 155, 30},
    PresetRow{"NGC 6503", NfwExample, {"1,30", "1,30", "5,60E-22", "11,15", "6,6", "90 %", "10 %", "61,3"}, 74, 9},
    PresetRow{"NGC 2403", NfwExample, {"0,84", "2,28", "2,26E-22", "20,10", "13,1", "83 %", "17 %", "65,4"}, 79, 17},
    PresetRow{"NGC 2903", NfwExample, {"4,30", "1,64", "6,65E-22", "15,26", "34,7", "81 %", "19 %", "146,0"}, 176, 42}),
    RowName());

// Checks the numbers behind the texts before rounding: 2.503e41 of halo and 5.706e40 of disk make
// a halo share of 81.43 %, shown as 81, which leaves 19 for the disk.
TEST(Budget, Ngc3198IsothermalIntermediates)
{
    ModelState s;
    UpdateModel(s, {138, 39, -233, 105}, HaloProfile::Isothermal, Galaxies()[0], ",");
    EXPECT_NEAR(static_cast<double>(s.DiskMass), 5.706e40, 0.0005e40);
    EXPECT_NEAR(static_cast<double>(s.HaloMass), 2.503e41, 0.0005e41);
    EXPECT_NEAR(static_cast<double>(s.HaloMass / s.TotalMass * 100), 81.43, 0.005);
    EXPECT_EQ(s.HaloPercent, 81);
    EXPECT_EQ(s.DiskPercent, 19);
}

struct LargeMassRow {
    SliderPositions positions;
    HaloProfile profile;
    const char* disk;
    const char* halo;
    int shape1;  // 0: not checked
    int shape2;
};

// The keyword is needed in the name, since two rows share the same positions and differ only in
// the profile. A minus sign survives as a word: "-1000" becomes "minus1000".
void PrintTo(const LargeMassRow& row, std::ostream* os)
{
    const SliderPositions& p = row.positions;
    *os << p.p1 << ' ' << p.p2 << ' ' << p.p3 << ' ' << p.p4 << ' ' << Entry(row.profile).keyword;
}

class LargeMasses : public testing::TestWithParam<LargeMassRow> {};

TEST_P(LargeMasses, SwitchToTheShortExponentialForm)
{
    const LargeMassRow& row = GetParam();
    ModelState s;
    const DisplayTexts t = UpdateModel(s, row.positions, row.profile, Galaxies()[0], ",");
    // An empty text in the row means that this mass is not compared; a width of 0 does the same
    // for the bars below.
    if (row.disk[0]) {
        EXPECT_EQ(t.masses.disk, row.disk);
    }
    if (row.halo[0]) {
        EXPECT_EQ(t.masses.halo, row.halo);
    }
    if (row.shape1) {
        EXPECT_EQ(BarWidths(s).halo, row.shape1);
    }
    if (row.shape2) {
        EXPECT_EQ(BarWidths(s).disk, row.shape2);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, LargeMasses, testing::Values(
    LargeMassRow{{450, 600, -1000, -245}, HaloProfile::Isothermal, "1,05E3", "0,0", 1, 1252},
    LargeMassRow{{138, 39, 2500, 2500}, HaloProfile::Isothermal, "", "3,95E3", 4713, 0},
    LargeMassRow{{138, 39, 2500, 2500}, HaloProfile::Nfw, "", "3,78E3", 0, 0}),
    RowName());

}  // namespace

namespace {

TEST(Catalogue, FindsGalaxiesByNameOrNumberAndNothingElse)
{
    // Compares addresses: the result has to be the catalogue's own entry, not an equal copy.
    EXPECT_EQ(FindGalaxy("NGC 3198"), &Galaxies()[0]);
    EXPECT_EQ(FindGalaxy("2903"), &Galaxies()[3]);
    // The match is exact, so lower case, a trailing blank or a bare "NGC" finds nothing.
    for (const char* unknown : {"", "M33", "NGC", "NGC 1", "3198 ", "ngc 3198", "NGC 3198 "})
        EXPECT_EQ(FindGalaxy(unknown), nullptr) << '"' << unknown << '"';
    for (const GalaxyProfile& galaxy : Galaxies())
        EXPECT_EQ(&Galaxies()[GalaxyIndex(galaxy)], &galaxy);
}

TEST(Catalogue, StartIsTheIsothermalExampleWithoutHalo)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        SCOPED_TRACE(galaxy.name);
        EXPECT_EQ(PresetProfile(StartPreset), HaloProfile::Isothermal);
        EXPECT_EQ(PresetProfile(HaloProfile::Nfw), HaloProfile::Nfw);
        const SliderPositions start = Preset(galaxy, StartPreset);
        SliderPositions example = Preset(galaxy, HaloProfile::Isothermal);
        EXPECT_EQ(start.p3, SliderRanges[2].minimum);
        // With p3 made equal, the comparison of the whole positions proves that the other sliders
        // agree.
        example.p3 = start.p3;
        EXPECT_EQ(example, start);
    }
}

}  // namespace
