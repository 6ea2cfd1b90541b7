// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSurface.h"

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

void RecordingSurface::ReplayOn(PlotSurface& surface) const
{
    for (const PlotOp& op : ops_) {
        switch (op.kind) {
        case PlotOp::Kind::SetPen:
            surface.SetPen(op.pen);
            break;
        case PlotOp::Kind::MoveTo:
            surface.MoveTo(op.x, op.y);
            break;
        case PlotOp::Kind::LineTo:
            surface.LineTo(op.x, op.y);
            break;
        }
    }
}
