// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ObservedData.h"
#include "Plotter.h"

#include <QPoint>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

// The observed point whose marker lies within a few pixels of a plot pixel, the nearest one;
// nullptr if none does.
const ObservedPoint* ObservedPointNear(std::span<const ObservedPoint> points, QPoint plotPixel);

// What the chart shows at plot column i, as rich text: the radius 0.05·i kpc, the value of
// every curve with a sample there (km/s, or billions of solar masses in mass mode) in the
// curve's colour, and the observed point, if one is given, with its ± error.
QString ReadOutHtml(int column, const std::vector<CurveSamples>& curves, CurveMode mode,
                    const ObservedPoint* point, std::string_view separator);
