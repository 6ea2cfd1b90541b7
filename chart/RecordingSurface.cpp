// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSurface.h"

// Appends each drawing call to a list in call order; a wipe empties that list but raises the wipe
// count.
void RecordingSurface::Wipe()
{
    ops_.clear();
    ++wipes_;
}

void RecordingSurface::SetPen(const Pen& pen)
{
    ops_.push_back({PlotOp::Kind::SetPen, pen, 0, 0});
}

void RecordingSurface::MoveTo(int x, int y)
{
    ops_.push_back({PlotOp::Kind::MoveTo, {}, x, y});
}

void RecordingSurface::LineTo(int x, int y)
{
    ops_.push_back({PlotOp::Kind::LineTo, {}, x, y});
}
