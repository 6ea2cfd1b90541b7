// SPDX-License-Identifier: GPL-3.0-or-later
// The curves over a chart picture, as the window and the export show them.
#include "Catalogue.h"
#include "ChartPicture.h"
#include "ChartView.h"
#include "ModelUpdate.h"
#include "Plotter.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

namespace {

constexpr QRect PlotSurface(61, 12, 626, 474);  // in picture pixels

// The plotter's drawing for NGC 3198's isothermal example, disk and halo included.
RecordingSurface Ngc3198IsothermalExample()
{
    const GalaxyProfile& galaxy = *FindGalaxy("NGC 3198");
    const ModelState s = StateAt(galaxy, {138, 39, -233, 105}, HaloProfile::Isothermal);
    RecordingSurface surface;
    for (const Curve& curve : ComputeCurves(s, galaxy, CurveMode::Velocity, true))
        DrawCurve(curve, surface);
    return surface;
}

// Pixels outside the plot surface that differ between the two pictures.
int ChangedOutsideThePlot(const QImage& before, const QImage& after)
{
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!PlotSurface.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                ++changed;
        }
    }
    return changed;
}

TEST(ChartWithCurves, TotalCurveRunsThroughThePlottedRows)
{
    const QImage picture = DrawVelocityChart(*FindGalaxy("NGC 3198"));
    const QImage chart = ChartWithCurves(picture, Ngc3198IsothermalExample());
    struct Sample {
        int i;
        int row;
    };
    // Plot column 626 lies under the right frame line, outside the surface.
    for (const Sample& s : {Sample{1, 460}, Sample{10, 375}, Sample{50, 195}, Sample{100, 122},
                            Sample{200, 108}, Sample{300, 118}, Sample{400, 121},
                            Sample{500, 120}, Sample{600, 118}}) {
        SCOPED_TRACE(s.i);
        EXPECT_EQ(chart.pixel(61 + s.i, 12 + s.row) & RGB_MASK, 0x000000u);
    }
    // Away from the total curve, the disk and halo curves in their own colours.
    EXPECT_EQ(chart.pixel(61 + 200, 12 + 187) & RGB_MASK, 0xFF0000u);
    EXPECT_EQ(chart.pixel(61 + 200, 12 + 247) & RGB_MASK, 0x0000FFu);
}

TEST(ChartWithCurves, DrawsOnlyPenColoursInsideThePlotSurface)
{
    const QImage picture = DrawVelocityChart(*FindGalaxy("NGC 3198"));
    const QImage chart = ChartWithCurves(picture, Ngc3198IsothermalExample());
    EXPECT_EQ(ChangedOutsideThePlot(picture, chart), 0);
    std::set<QRgb> drawn;
    for (int y = PlotSurface.top(); y <= PlotSurface.bottom(); ++y) {
        for (int x = PlotSurface.left(); x <= PlotSurface.right(); ++x) {
            if (picture.pixel(x, y) != chart.pixel(x, y))
                drawn.insert(chart.pixel(x, y) & RGB_MASK);
        }
    }
    EXPECT_EQ(drawn, (std::set<QRgb>{0x000000u, 0xFF0000u, 0x0000FFu}));
}

// Wide lines along and beyond every edge of the surface fill its outer rows and columns
// and nothing outside; a move starts a new line.
TEST(ChartWithCurves, ClipsToThePlotSurface)
{
    RecordingSurface surface;
    surface.SetPen({2, Red});
    surface.MoveTo(-20, 0);
    surface.LineTo(700, 0);
    surface.MoveTo(-20, 473);
    surface.LineTo(700, 473);
    surface.MoveTo(0, -20);
    surface.LineTo(0, 600);
    surface.MoveTo(625, -20);
    surface.LineTo(625, 600);
    surface.MoveTo(-300, -300);
    surface.LineTo(900, 900);
    const QImage picture = DrawMassChart();
    const QImage chart = ChartWithCurves(picture, surface);
    EXPECT_EQ(ChangedOutsideThePlot(picture, chart), 0);
    for (const QPoint corner : {PlotSurface.topLeft(), PlotSurface.topRight(),
                                PlotSurface.bottomLeft(), PlotSurface.bottomRight()})
        EXPECT_EQ(chart.pixel(corner) & RGB_MASK, 0xFF0000u) << corner.x() << ", " << corner.y();
    // Between the end of the top line and the start of the diagonal.
    EXPECT_EQ(chart.pixel(61 + 300, 12 + 100), picture.pixel(61 + 300, 12 + 100));
}

}  // namespace
