// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Plotter.h"

#include <vector>

// One drawing primitive as the plotter issued it.
struct PlotOp {
    enum class Kind { SetPen, MoveTo, LineTo };
    Kind kind;
    Pen pen;  // SetPen only
    int x;
    int y;
    friend bool operator==(const PlotOp&, const PlotOp&) = default;
};

// Keeps what the plotter draws since the last wipe, so that it can be painted again on
// every repaint and compared in tests.
class RecordingSurface : public PlotSurface {
public:
    void Wipe() override;
    void SetPen(const Pen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    const std::vector<PlotOp>& ops() const { return ops_; }
    int wipes() const { return wipes_; }

private:
    std::vector<PlotOp> ops_;
    int wipes_ = 0;
};
