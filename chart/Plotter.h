// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Curves.h"

#include <span>

// What the plotter draws on: a surface clipped to the plot rectangle.
class PlotSurface {
public:
    virtual ~PlotSurface() = default;
    // Removes every curve, so that only the chart picture beneath shows.
    virtual void Wipe() = 0;
    virtual void SetPen(const Pen& pen) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
};

void DrawCurve(const Curve& curve, PlotSurface& surface);

// Wipes the surface and draws the curves in their order.
void DrawCurves(std::span<const Curve> curves, PlotSurface& surface);
