// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Constants.h"
#include "ModelState.h"
#include "Rounding.h"

#include <cstdint>

// The value axis of one chart and the plotter's scale on it.
struct ChartScale {
    int axisTop;              // km/s or billion solar masses, AxisHeight rows above value 0
    long double unit;         // SI units per axis unit: m/s per km/s, kg per billion solar masses
    long double plotScale;    // plot rows per SI unit: a galaxy's VelocityScale, or MassScale
    int frameRight;           // picture column of the right frame line
};

// Every conversion between the model's values and chart pixels, both ways. Two coordinate
// systems meet here:
//
// - The chart picture (700 × 520): its axes put radius 0 and value 0 at picture pixel (62, 486),
//   20 columns per kpc, and the axis top `axisTop` 475 rows above value 0. The observed points
//   are pixels of this picture, and their values are read back through this calibration.
// - The plot surface (626 × 474) that the curves are drawn on, whose pixel (0, 0) is picture
//   pixel (61, 12). Its column i is the radius 50·i pc, its row 474 the value 0, and a value v
//   (SI) lies Round(v × plotScale) rows above it.
//
// The two disagree slightly, as the classroom program always drew: a curve sample lies one
// column (0.05 kpc) left of the axis' radius, and on the velocity charts the plotter's 2.38
// rows per km/s (NGC 2903: 1.904) are 0.2 % steeper than the axis' 2.375 (1.9). The curves are
// fixed pixel for pixel, so both stay; values are only ever computed from radii and the
// model, never read back from curve pixels, so the fit and the read-out are not affected.
struct ChartGeometry {
    // The picture's calibration.
    static constexpr int PictureWidth = 700;
    static constexpr int PictureHeight = 520;
    static constexpr int OriginColumn = 62;  // radius 0
    static constexpr int OriginRow = 486;    // value 0
    static constexpr int PixelsPerKpc = 20;
    static constexpr int AxisHeight = 475;   // rows from value 0 to the axis top

    // The plot surface.
    static constexpr int PlotLeft = 61;      // picture column of plot column 0
    static constexpr int PlotTop = 12;       // picture row of plot row 0
    static constexpr int PlotWidth = 626;
    static constexpr int PlotHeight = 474;
    static constexpr int ZeroRow = 474;      // value 0, one row below the visible rows
    static constexpr int LastSample = 626;   // samples are columns 1 .. 626
    static constexpr int ParsecsPerColumn = 50;

    ChartScale scale;

    // Picture column of a radius on the axis, and back.
    static constexpr double ColumnOf(double kpc) { return OriginColumn + PixelsPerKpc * kpc; }
    static constexpr double RadiusAt(int column)
    {
        return static_cast<double>(column - OriginColumn) / PixelsPerKpc;
    }

    // Picture row of a value (axis units) on the axis, and back; Span converts a length.
    constexpr double RowOf(double value) const { return OriginRow - value * AxisHeight / scale.axisTop; }
    constexpr double ValueAt(int row) const { return Span(OriginRow - row); }
    constexpr double Span(double rows) const { return rows * scale.axisTop / AxisHeight; }
    // Rows per axis unit: 2.375 for 200 km/s, 1.9 for 250 km/s.
    constexpr double RowsPerUnit() const { return static_cast<double>(AxisHeight) / scale.axisTop; }

    // Plot column i: its radius in metres ((50 × i) × parsec, the product formed in integers)
    // and in kpc.
    static long double SampleRadius(int column)
    {
        return static_cast<long double>(ParsecsPerColumn * column) * constants::Parsec;
    }
    static long double ColumnKpc(int column)
    {
        return static_cast<long double>(column) * ParsecsPerColumn / 1000;
    }

    // Plot row of a model value (SI): 474 − Round(v × plotScale), formed in 64 bits.
    std::int32_t PlotRow(long double value) const
    {
        return static_cast<std::int32_t>(std::int64_t{ZeroRow} - Round(value * scale.plotScale));
    }

    // Between the plot surface and the picture.
    static constexpr int PictureColumn(int plotColumn) { return plotColumn + PlotLeft; }
    static constexpr int PictureRow(int plotRow) { return plotRow + PlotTop; }
    static constexpr int PlotColumn(int pictureColumn) { return pictureColumn - PlotLeft; }
    static constexpr int PlotRowOf(int pictureRow) { return pictureRow - PlotTop; }
};

// The widths of the mass budget bars.
inline constexpr long double BarScale = 6e-40L;  // pixels per kg

struct BarWidthPair {
    std::int32_t halo;  // the halo bar
    std::int32_t disk;  // the disk bar
    std::int32_t gas = 0;  // the gas bar, with the gas on
    friend bool operator==(const BarWidthPair&, const BarWidthPair&) = default;
};
// Round(mass × 6e-40) + 1 pixels each; the gas bar 0 with the gas off.
BarWidthPair BarWidths(const ModelState& s);

// The cumulative mass chart, the same for every galaxy: 0 .. 200 billion solar masses;
// the plotter's 1.194e-39 pixels per kg are 2.3749 rows per billion, the axis' 2.375.
inline constexpr ChartScale MassChartScale{200, constants::BillionSolarMasses, 1.194e-39L, 687};
