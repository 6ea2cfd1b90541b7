// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"

#include <optional>
#include <span>

// An error bar's first and last row (its two caps) on the chart picture.
struct ErrorBar {
    int top;
    int bottom;
};

// One observed rotation velocity: the marker's centre pixel and error bar on the galaxy's
// velocity chart, which are exact (the classroom's data exist only as these pictures), and the
// values they stand for, read back through the chart's calibration to 0.5 km/s.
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

// How far from a marker's centre the pointer still reads it out, across and down (px).
inline constexpr int MarkerReachPixels = 4;

// The point whose marker's centre lies nearest to a picture pixel and at most `reach` pixels
// from it across and down; none where no marker is that near.
const ObservedPoint* ObservedPointAt(std::span<const ObservedPoint> points, int column, int row, int reach);
