// SPDX-License-Identifier: GPL-3.0-or-later
// The chart geometry, and the observed rotation velocities read back from their pixel positions.
#include "Catalogue.h"
#include "ChartGeometry.h"
#include "ObservedData.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include <optional>

namespace {

// Each axis covers 475 rows, from 486 at zero to 11 at the top, so the expected scales follow from
// the axis tops: 475 / 200 = 2.375 and 475 / 250 = 1.9.
TEST(ObservedData, EachGalaxyHasItsPointsAndAxis)
{
    struct Case {
        const char* galaxy;
        std::size_t points;
        int axisTop;
        double pixelsPerKmS;
    };
    for (const Case& c : {Case{"NGC 3198", 28, 200, 2.375}, Case{"NGC 6503", 31, 200, 2.375},
                          Case{"NGC 2403", 32, 200, 2.375}, Case{"NGC 2903", 34, 250, 1.9}}) {
        SCOPED_TRACE(c.galaxy);
        // The lookup result is dereferenced at once, so a name added to the cases above must be in
        // the catalogue.
        const GalaxyProfile& galaxy = *FindGalaxy(c.galaxy);
        EXPECT_EQ(ObservedPoints(galaxy).size(), c.points);
        EXPECT_EQ(galaxy.velocityChart.axisTop, c.axisTop);
        EXPECT_DOUBLE_EQ(ChartGeometry{galaxy.velocityChart}.RowsPerUnit(), c.pixelsPerKmS);
    }
}

// The index in both vectors is the tick number: entry k stands for the value 50 * k. The two must
// have equal length, because the test loops over tickRows and uses the same index in
// curveTickRows.
struct GeometryCase {
    const char* name;
    ChartScale scale;
    std::vector<int> tickRows;       // the axis' rows of 0, 50, 100, ... up to the top
    std::vector<int> curveTickRows;  // the picture rows where the curves draw those values
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// GeometryCase; failures then show the case's name.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class Geometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, ConvertsBothWaysOnTheAxes)
{
    const ChartGeometry chart{GetParam().scale};
    // Rows count downwards, so the top of the axis is the smaller number and the loop runs from
    // the largest value to zero.
    for (int row = ChartGeometry::OriginRow - ChartGeometry::AxisHeight; row <= ChartGeometry::OriginRow; ++row)
        EXPECT_NEAR(chart.RowOf(chart.ValueAt(row)), row, 1e-9) << "row " << row;
    for (int column = ChartGeometry::OriginColumn; column <= GetParam().scale.frameRight; ++column)
        EXPECT_NEAR(ChartGeometry::ColumnOf(ChartGeometry::RadiusAt(column)), column, 1e-9) << column;
    // The ends of the axes must match exactly; only the round trips above are allowed rounding
    // error.
    EXPECT_EQ(ChartGeometry::RadiusAt(ChartGeometry::OriginColumn), 0);
    EXPECT_EQ(chart.ValueAt(ChartGeometry::OriginRow), 0);
    EXPECT_EQ(chart.ValueAt(ChartGeometry::OriginRow - ChartGeometry::AxisHeight), GetParam().scale.axisTop);
}

TEST_P(Geometry, TicksAndCurvesLieWhereThePicturesShowThem)
{
    const GeometryCase& c = GetParam();
    const ChartGeometry chart{c.scale};
    for (std::size_t k = 0; k < c.tickRows.size(); ++k) {
        const int value = 50 * static_cast<int>(k);
        // Halves round down the picture: 248.5 gives 249.
        EXPECT_EQ(static_cast<int>(std::floor(chart.RowOf(value) + 0.5)), c.tickRows[k]) << value;
        // The curves take values in the scale's own unit, hence the factor. At 2.38 rows per km/s,
        // 100 km/s lies 238 rows above 486, on row 248, while its tick is on 249.
        EXPECT_EQ(ChartGeometry::PictureRow(chart.PlotRow(value * c.scale.unit)), c.curveTickRows[k]) << value;
    }
}

// The curve rows are rounded to the nearest row: for NGC 2903, 100 km/s gives 295.6 and stays on
// 296 with its tick, but 150 gives 200.4 and lands on 200, above the tick's 201.
INSTANTIATE_TEST_SUITE_P(Charts, Geometry, testing::Values(
    // 2.38 rows per km/s against the axis' 2.375: 100 and 150 km/s one row above their ticks.
    GeometryCase{"NGC 3198", FindGalaxy("NGC 3198")->velocityChart,
                 {486, 367, 249, 130, 11}, {486, 367, 248, 129, 10}},
    GeometryCase{"NGC 6503", FindGalaxy("NGC 6503")->velocityChart,
                 {486, 367, 249, 130, 11}, {486, 367, 248, 129, 10}},
    // 1.904 against 1.9: from 150 km/s on one row above.
    GeometryCase{"NGC 2903", FindGalaxy("NGC 2903")->velocityChart,
                 {486, 391, 296, 201, 106, 11}, {486, 391, 296, 200, 105, 10}},
    // 1.194e-39 pixels per kg are 2.3749 rows per billion solar masses: on every tick.
    GeometryCase{"mass", MassChartScale, {486, 367, 249, 130, 11}, {486, 367, 249, 130, 11}}),
    RowName());

TEST(Geometry, CurveSamplesLieOneColumnLeftOfTheAxisRadius)
{
    for (const int column : {1, 100, 600, ChartGeometry::LastSample}) {
        // Kept as long double because the radius is compared exactly below; narrowing it first
        // could change the last digits.
        const long double kpc = ChartGeometry::ColumnKpc(column);
        EXPECT_EQ(ChartGeometry::SampleRadius(column), kpc * 1000 * constants::Parsec);
        EXPECT_EQ(ChartGeometry::PictureColumn(column), ChartGeometry::ColumnOf(static_cast<double>(kpc)) - 1);
        // PlotColumn must undo PictureColumn, offset included.
        EXPECT_EQ(ChartGeometry::PlotColumn(ChartGeometry::PictureColumn(column)), column);
    }
    EXPECT_EQ(ChartGeometry::ColumnKpc(ChartGeometry::LastSample), 31.3L);
    EXPECT_EQ(ChartGeometry::PictureRow(ChartGeometry::ZeroRow), ChartGeometry::OriginRow);
    EXPECT_EQ(ChartGeometry::PlotRowOf(ChartGeometry::OriginRow), ChartGeometry::ZeroRow);
}

// The two halves together pin down the rounding: 2.5 goes to 2 and 3.5 to 4, giving widths 3 and
// 5. Rounding halves up would give 4 and 5, cutting them off 3 and 4.
TEST(Geometry, BarsAreOnePixelMoreThanTheirRoundedMass)
{
    ModelState s;
    s.HaloMass = 2.5 / BarScale;  // a half: to the even neighbour
    s.DiskMass = 3.5 / BarScale;
    EXPECT_EQ(BarWidths(s), (BarWidthPair{3, 5}));
}

// An empty error marks a point that has no error bar.
struct ValueCase {
    const char* galaxy;
    int number;  // from 1, in order of radius
    double radius;
    double velocity;
    std::optional<double> error;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.galaxy << " point " << c.number; }

class ObservedValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ObservedValues, AreReadThroughTheCalibration)
{
    const ValueCase& c = GetParam();
    const ObservedPoint& p = ObservedPoints(*FindGalaxy(c.galaxy))[c.number - 1];
    EXPECT_DOUBLE_EQ(p.radius, c.radius);
    EXPECT_DOUBLE_EQ(p.velocity, c.velocity);
    // Two optionals are equal when both are empty or both hold the same value, so this also covers
    // points without an error.
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.bar.has_value(), c.error.has_value());
}

// The first point of NGC 2903 is the case with neither error nor bar.
INSTANTIATE_TEST_SUITE_P(Tables, ObservedValues, testing::Values(
    ValueCase{"NGC 3198", 1, 0.65, 55.0, 8.0}, ValueCase{"NGC 3198", 5, 3.40, 134.0, 4.0},
    ValueCase{"NGC 3198", 28, 29.95, 149.0, 3.0}, ValueCase{"NGC 6503", 11, 7.90, 115.0, 1.0},
    ValueCase{"NGC 6503", 30, 21.50, 118.0, 4.0}, ValueCase{"NGC 2403", 27, 15.95, 134.5, 2.0},
    ValueCase{"NGC 2403", 32, 19.50, 134.0, 4.0},
    ValueCase{"NGC 2903", 1, 0.30, 44.0, std::nullopt},
    ValueCase{"NGC 2903", 7, 2.15, 194.5, 6.0}, ValueCase{"NGC 2903", 16, 7.45, 203.0, 1.0},
    ValueCase{"NGC 2903", 34, 24.20, 180.0, 4.0}),
    RowName());

// Guards the tables against slips: points run left to right, and every bar spans its
// centre with ends at the same distance or one row apart.
TEST(ObservedData, PointsRunByRadiusAndBarsSpanTheirCentres)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        SCOPED_TRACE(galaxy.name);
        const auto points = ObservedPoints(galaxy);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const ObservedPoint& p = points[k];
            // The comparison is strict, so two points in the same column fail as well.
            if (k > 0) {
                EXPECT_GT(p.column, points[k - 1].column) << "point " << k + 1;
            }
            if (p.bar) {
                // Rows grow downwards, so the bar's top has the smaller row and both distances are
                // positive when the centre lies strictly inside.
                const int above = p.row - p.bar->top;
                const int below = p.bar->bottom - p.row;
                EXPECT_GT(above, 0) << "point " << k + 1;
                EXPECT_GT(below, 0) << "point " << k + 1;
                // A centre on row 300 with a bar from 290 to 311 gives 10 and 11 and passes; a
                // bottom of 312 would fail.
                EXPECT_LE(std::abs(above - below), 1) << "point " << k + 1;
            }
        }
    }
}

}  // namespace
