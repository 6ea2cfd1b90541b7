// SPDX-License-Identifier: GPL-3.0-or-later
// The direct pixel writer against the painter's own lines, and the footprint of wide pens at
// the edges of the plot.
#include "Catalogue.h"
#include "ChartPicture.h"
#include "ChartView.h"
#include "ClassroomGas.h"
#include "ModelUpdate.h"
#include "Plotter.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <random>

namespace {

// Both ways into copies of one background, through the same whole-pixel translation.
struct Pair {
    QImage direct;
    QImage painted;
};

Pair PaintBothWays(const QImage& background, QPoint origin, const RecordingSurface& curves)
{
    Pair pair{background.copy(), background.copy()};
    {
        QPainter painter(&pair.direct);
        painter.translate(origin);
        PaintCurves(painter, curves);
    }
    {
        QPainter painter(&pair.painted);
        painter.translate(origin);
        PaintCurvesWithPainter(painter, curves);
    }
    return pair;
}

// The first differing pixel, for the message.
std::string FirstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "none";
}

QImage Background(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    return image;
}

// A curve as the plotter draws it: from (1, 474) through one row per column, the rows a
// random walk that sometimes jumps far, leaves the plot above or sits on the zero row.
void RandomCurve(std::mt19937& random, RecordingSurface& surface)
{
    std::uniform_int_distribution<int> pick(0, 99);
    const int width = pick(random) < 50 ? 1 : 2;
    surface.SetPen({width, std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(random)});
    surface.MoveTo(1, ChartGeometry::ZeroRow);
    int row = std::uniform_int_distribution<int>(-50, 474)(random);
    for (int i = pick(random) < 20 ? 2 : 1; i <= ChartGeometry::LastSample; ++i) {
        const int roll = pick(random);
        if (roll < 2)
            row = std::uniform_int_distribution<int>(-3000, 3000)(random);
        else if (roll < 4)
            row = ChartGeometry::ZeroRow;
        else if (roll < 60)
            row += std::uniform_int_distribution<int>(-2, 2)(random);
        else
            row += std::uniform_int_distribution<int>(-30, 30)(random);
        surface.LineTo(i, row);
    }
}

// Arbitrary polylines, short and long, many reaching far outside the plot and the device.
void RandomPolyline(std::mt19937& random, RecordingSurface& surface)
{
    std::uniform_int_distribution<int> coordinate(-900, 1500);
    std::uniform_int_distribution<int> near(-8, 8);
    surface.SetPen({std::uniform_int_distribution<int>(1, 2)(random), 0x0000FF});
    QPoint p(coordinate(random), coordinate(random));
    surface.MoveTo(p.x(), p.y());
    const int points = std::uniform_int_distribution<int>(1, 12)(random);
    for (int k = 0; k < points; ++k) {
        p = k % 3 == 2 ? QPoint(coordinate(random), coordinate(random)) : p + QPoint(near(random), near(random));
        surface.LineTo(p.x(), p.y());
    }
    if (points > 2 && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
        // Closed, which starts with the join of the closing segment.
        const PlotOp start = surface.ops()[surface.ops().size() - points - 1];
        surface.LineTo(start.x, start.y);
    }
}

struct DeviceCase {
    const char* name;
    QSize size;
    QPoint origin;
};

class DirectWriter : public testing::TestWithParam<DeviceCase> {};

// Thousands of curves and polylines over four devices (3000 and 2000), each image three curves
// deep, on devices that cut the plot or not.
TEST_P(DirectWriter, SetsThePaintersPixelsForRandomCurves)
{
    const DeviceCase& device = GetParam();
    std::mt19937 random(20261215);
    const QImage background = Background(device.size);
    for (int image = 0; image < 250; ++image) {
        RecordingSurface surface;
        for (int k = 0; k < 3; ++k)
            RandomCurve(random, surface);
        const Pair pair = PaintBothWays(background, device.origin, surface);
        ASSERT_EQ(pair.direct, pair.painted) << "image " << image << ", " << FirstDifference(pair.direct, pair.painted);
    }
    for (int image = 0; image < 500; ++image) {
        RecordingSurface surface;
        RandomPolyline(random, surface);
        const Pair pair = PaintBothWays(background, device.origin, surface);
        ASSERT_EQ(pair.direct, pair.painted) << "polyline " << image << ", " << FirstDifference(pair.direct, pair.painted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DirectWriter,
    testing::Values(DeviceCase{"ChartPicture", {700, 520}, {61, 12}},
                    DeviceCase{"PlotSurface", {626, 474}, {0, 0}},
                    DeviceCase{"Window", {800, 560}, {97, 43}},
                    DeviceCase{"CutOffDevice", {400, 300}, {-40, 17}}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

// Every preset of every galaxy in every mode, with and without the gas, over its own chart
// picture.
TEST(DirectWriter, SetsThePaintersPixelsForEveryPreset)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        for (const PresetKind kind : {StartPreset, PresetKind(HaloProfile::Isothermal), PresetKind(HaloProfile::Nfw)}) {
            for (const GasComponent* gas : {static_cast<const GasComponent*>(nullptr), ClassroomGas(galaxy)}) {
                for (const CurveMode mode : {CurveMode::Velocity, CurveMode::Mass}) {
                    ModelState s;
                    s.Gas = gas;
                    UpdateModel(s, Preset(galaxy, kind), PresetProfile(kind), galaxy, ",");
                    RecordingSurface surface;
                    DrawCurves(ComputeCurves(s, galaxy, mode, true, mode == CurveMode::Velocity), surface);
                    const QImage picture = DrawChart(galaxy, mode).convertToFormat(QImage::Format_RGB32);
                    const Pair pair = PaintBothWays(picture, {ChartGeometry::PlotLeft, ChartGeometry::PlotTop}, surface);
                    const std::string name = std::string(galaxy.name) + (kind ? " example " : " start ") +
                                             (gas ? "with gas" : "without gas");
                    EXPECT_EQ(pair.direct, pair.painted) << name << ", " << FirstDifference(pair.direct, pair.painted);
                    EXPECT_EQ(ChartWithCurves(picture, surface), pair.direct) << name;
                }
            }
        }
    }
}

// Rows painted by a straight curve along `row` in the plot's columns 10 .. 20.
std::vector<int> PaintedRows(int width, int row)
{
    RecordingSurface surface;
    surface.SetPen({width, Red});
    surface.MoveTo(10, row);
    surface.LineTo(20, row);
    const QImage background = Background({ChartGeometry::PlotWidth, ChartGeometry::PlotHeight});
    QImage image = background.copy();
    PaintCurvesInto(image, {0, 0}, QRegion(image.rect()), surface);
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(15, y) != background.pixel(15, y))
            rows.push_back(y);
    }
    return rows;
}

struct FootprintCase {
    const char* name;
    int width;
    int row;
    std::vector<int> rows;
};

class WidePen : public testing::TestWithParam<FootprintCase> {};

// The zero row lies just below the plot and rows above it are cut off: neither shows, for a
// thin or a wide pen; inside the plot a wide pen covers its row and the one above.
TEST_P(WidePen, PaintsOnlyWhereTheCurveLiesInThePlot)
{
    const FootprintCase& c = GetParam();
    EXPECT_EQ(PaintedRows(c.width, c.row), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Footprints, WidePen,
    testing::Values(FootprintCase{"ThinOnZeroRow", 1, 474, {}}, FootprintCase{"WideOnZeroRow", 2, 474, {}},
                    FootprintCase{"WideOnLastRow", 2, 473, {472, 473}},
                    FootprintCase{"WideInside", 2, 200, {199, 200}},
                    FootprintCase{"WideOnFirstRow", 2, 0, {0}},
                    FootprintCase{"WideAboveThePlot", 2, -1, {}},
                    FootprintCase{"ThinOnLastRow", 1, 473, {473}}),
    [](const testing::TestParamInfo<FootprintCase>& info) { return std::string(info.param.name); });

// After "Start" (ρ0 = 0) the halo mass lies on the zero row: its wide blue curve leaves the
// mass chart, the frame pixel at picture column 62 among it, untouched.
TEST(WidePen, HaloOfStartLeavesTheMassChartUntouched)
{
    const GalaxyProfile& galaxy = *FindGalaxy("NGC 3198");
    ModelState s;
    UpdateModel(s, Preset(galaxy, StartPreset), HaloProfile::Isothermal, galaxy, ",");
    const std::vector<Curve> curves = ComputeCurves(s, galaxy, CurveMode::Mass, false);
    const auto halo = std::find_if(curves.begin(), curves.end(), [](const Curve& c) { return c.name == "halo"; });
    ASSERT_NE(halo, curves.end());
    ASSERT_EQ(halo->pen, (Pen{2, Blue}));
    RecordingSurface surface;
    DrawCurve(*halo, surface);
    const QImage picture = DrawMassChart().convertToFormat(QImage::Format_RGB32);
    const QImage chart = ChartWithCurves(picture, surface);
    EXPECT_EQ(chart, picture) << FirstDifference(chart, picture);
}

}  // namespace
