// SPDX-License-Identifier: GPL-3.0-or-later
// The observed rotation velocities read back from their pixel positions.
#include "Catalogue.h"
#include "ObservedData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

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
        const GalaxyProfile& galaxy = *FindGalaxy(c.galaxy);
        EXPECT_EQ(ObservedPoints(galaxy).size(), c.points);
        EXPECT_EQ(VelocityAxisTop(galaxy.velocityChart), c.axisTop);
        EXPECT_DOUBLE_EQ(PixelsPerKmS(galaxy.velocityChart), c.pixelsPerKmS);
    }
}

struct ValueCase {
    const char* galaxy;
    int number;  // from 1, in order of radius
    double radius;
    double velocity;
    std::optional<double> error;
};

class ObservedValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ObservedValues, AreReadThroughTheCalibration)
{
    const ValueCase& c = GetParam();
    const ObservedPoint& p = ObservedPoints(*FindGalaxy(c.galaxy))[c.number - 1];
    EXPECT_DOUBLE_EQ(p.radius, c.radius);
    EXPECT_DOUBLE_EQ(p.velocity, c.velocity);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.bar.has_value(), c.error.has_value());
}

INSTANTIATE_TEST_SUITE_P(Tables, ObservedValues, testing::Values(
    ValueCase{"NGC 3198", 1, 0.65, 55.0, 8.0}, ValueCase{"NGC 3198", 5, 3.40, 134.0, 4.0},
    ValueCase{"NGC 3198", 28, 29.95, 149.0, 3.0}, ValueCase{"NGC 6503", 11, 7.90, 115.0, 1.0},
    ValueCase{"NGC 6503", 30, 21.50, 118.0, 4.0}, ValueCase{"NGC 2403", 27, 15.95, 134.5, 2.0},
    ValueCase{"NGC 2403", 32, 19.50, 134.0, 4.0},
    ValueCase{"NGC 2903", 1, 0.30, 44.0, std::nullopt},
    ValueCase{"NGC 2903", 7, 2.15, 194.5, 6.0}, ValueCase{"NGC 2903", 16, 7.45, 203.0, 1.0},
    ValueCase{"NGC 2903", 34, 24.20, 180.0, 4.0}));

// Guards the tables against slips: points run left to right, and every bar spans its
// centre with ends at the same distance or one row apart.
TEST(ObservedData, PointsRunByRadiusAndBarsSpanTheirCentres)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        SCOPED_TRACE(galaxy.name);
        const auto points = ObservedPoints(galaxy);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const ObservedPoint& p = points[k];
            if (k > 0) {
                EXPECT_GT(p.column, points[k - 1].column) << "point " << k + 1;
            }
            if (p.bar) {
                const int above = p.row - p.bar->top;
                const int below = p.bar->bottom - p.row;
                EXPECT_GT(above, 0) << "point " << k + 1;
                EXPECT_GT(below, 0) << "point " << k + 1;
                EXPECT_LE(std::abs(above - below), 1) << "point " << k + 1;
            }
        }
    }
}

}  // namespace
