// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plotter.h"

// Replays each curve as a pen change, a move to column 1 on the zero row, then one line per row
// value from column curve.first.
void DrawCurve(const Curve& curve, PlotSurface& surface)
{
    surface.SetPen(curve.pen);
    surface.MoveTo(1, ChartGeometry::ZeroRow);
    int i = curve.first;
    for (const std::int32_t row : curve.rows)
        surface.LineTo(i++, row);
}

void DrawCurves(std::span<const Curve> curves, PlotSurface& surface)
{
    surface.Wipe();
    for (const Curve& curve : curves)
        DrawCurve(curve, surface);
}
