// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "Plotter.h"

#include <QImage>

// The chart pictures, 700 × 520 RGB (ChartGeometry), drawn from scratch: a galaxy's velocity
// chart with its name and observed points, and the cumulative mass chart shared by all.
QImage DrawVelocityChart(const GalaxyProfile& galaxy);
QImage DrawMassChart();

// The picture a curve mode shows for a galaxy.
QImage DrawChart(const GalaxyProfile& galaxy, CurveMode mode);
