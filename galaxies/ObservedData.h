// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"

#include <optional>
#include <span>

// The calibration of the chart pictures: radius 0 and value 0 at pixel (62, 486),
// 20 columns per kpc, the top of the value axis 475 rows above value 0.
namespace chartscale {
inline constexpr int OriginColumn = 62;
inline constexpr int OriginRow = 486;
inline constexpr int PixelsPerKpc = 20;
inline constexpr int AxisHeight = 475;     // pixels from value 0 to the top value
inline constexpr int MassAxisTop = 200;    // billion solar masses, the mass chart
}  // namespace chartscale

// The value at the top of a velocity chart's axis, km/s: 200, for NGC 2903 (Image5) 250.
int VelocityAxisTop(int velocityChart);

// Rows per km/s on a velocity chart (2 .. 5): 2.375, for NGC 2903 1.9.
double PixelsPerKmS(int velocityChart);

// An error bar's first and last row (its two caps) on the chart picture.
struct ErrorBar {
    int top;
    int bottom;
};

// One observed rotation velocity: the marker's centre pixel and error bar on the galaxy's
// velocity chart, which are exact, and the values they stand for, read back through the
// calibration to 0.5 km/s.
struct ObservedPoint {
    int column;
    int row;
    std::optional<ErrorBar> bar;
    double radius;                 // kpc
    double velocity;               // km/s
    std::optional<double> error;   // ± km/s, half the bar's length; none without a bar
};

// The points of the galaxy's velocity chart in order of radius.
std::span<const ObservedPoint> ObservedPoints(const GalaxyProfile& galaxy);
std::span<const ObservedPoint> ObservedPoints(int velocityChart);
