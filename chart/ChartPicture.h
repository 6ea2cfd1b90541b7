// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "Plotter.h"

#include <QImage>

#include <span>
#include <string_view>

// The colour of a chart's plot area: the designed grey first, then white for paper.
struct ChartBackground {
    std::string_view keyword;  // as the export tool's --background names it
    QRgb plot;
};
std::span<const ChartBackground> ChartBackgrounds();

// The chart pictures, 700 × 520 RGB (ChartGeometry), drawn from scratch: a galaxy's velocity
// chart with its name and observed points, and the cumulative mass chart shared by all. At a
// scale other than 1 (an enlarged window) the picture is that many times as large, its lines,
// points and letters drawn afresh at that size rather than magnified.
QImage DrawVelocityChart(const GalaxyProfile& galaxy, const ChartBackground& background = ChartBackgrounds()[0],
                         qreal scale = 1);
QImage DrawMassChart(const ChartBackground& background = ChartBackgrounds()[0], qreal scale = 1);

// The picture a curve mode shows for a galaxy.
QImage DrawChart(const GalaxyProfile& galaxy, CurveMode mode, const ChartBackground& background = ChartBackgrounds()[0],
                 qreal scale = 1);
