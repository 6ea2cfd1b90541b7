// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadOut.h"

// Turns a plot pixel into picture coordinates and looks there for an observed point within
// MarkerReachPixels.
const ObservedPoint* ObservedPointNear(std::span<const ObservedPoint> points, QPoint plotPixel)
{
    return ObservedPointAt(points, ChartGeometry::PictureColumn(plotPixel.x()), ChartGeometry::PictureRow(plotPixel.y()),
                           MarkerReachPixels);
}
