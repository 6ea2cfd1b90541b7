// SPDX-License-Identifier: GPL-3.0-or-later
// One full Recompute painted off-screen: the parameters with their texts, the budget, the
// curves of the mode drawn into the retained surface, and a repaint of the plot surface (the
// chart picture beneath, then the curves) into an image of the plot surface's size; and the
// repaint alone.
#include "ChartPicture.h"
#include "ChartView.h"
#include "ClassroomSession.h"
#include "Examples.h"
#include "ModelUpdate.h"
#include "Plotter.h"
#include "RecordingSurface.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <benchmark/benchmark.h>

namespace {

struct Mode {
    const char* name;
    CurveMode curves;
    bool components;
};

constexpr Mode Modes[] = {
    {"velocity+components", CurveMode::Velocity, true},
    {"velocity", CurveMode::Velocity, false},
    {"mass", CurveMode::Mass, false},
};

// The part of the chart picture that lies under the plot surface.
QImage PictureBeneath(const GalaxyProfile& galaxy, CurveMode mode)
{
    return DrawChart(galaxy, mode)
        .copy(QRect(ChartGeometry::PlotLeft, ChartGeometry::PlotTop, ChartGeometry::PlotWidth,
                    ChartGeometry::PlotHeight))
        .convertToFormat(QImage::Format_RGB32);
}

void PaintedRecompute(benchmark::State& state, const Example& example, const Mode& mode)
{
    const GalaxyProfile& galaxy = *example.galaxy;
    const QImage beneath = PictureBeneath(galaxy, mode.curves);
    QImage surface(ChartGeometry::PlotWidth, ChartGeometry::PlotHeight, QImage::Format_RGB32);
    ClassroomSetting setting;
    setting.galaxy = &galaxy;
    setting.positions = example.Positions();
    setting.profile = example.Profile();
    setting.mode = mode.curves;
    setting.components = mode.components;
    RecordingSurface curves;
    for (auto _ : state) {
        const ClassroomSnapshot shot = Snapshot(setting);
        DrawCurves(shot.curves, curves);
        QPainter painter(&surface);
        painter.drawImage(0, 0, beneath);
        PaintCurves(painter, curves);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}

// The repaint alone, for the share of the painting: the picture beneath and the curves.
void Repaint(benchmark::State& state, const Example& example, const Mode& mode)
{
    const GalaxyProfile& galaxy = *example.galaxy;
    const QImage beneath = PictureBeneath(galaxy, mode.curves);
    QImage surface(ChartGeometry::PlotWidth, ChartGeometry::PlotHeight, QImage::Format_RGB32);
    RecordingSurface curves;
    DrawCurves(ComputeCurves(example.State(), galaxy, mode.curves, mode.components), curves);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, beneath);
        PaintCurves(painter, curves);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}

const bool registered = [] {
    for (const Mode& mode : Modes) {
        const Example example{FindGalaxy("NGC 3198"), HaloProfile::Isothermal};
        benchmark::RegisterBenchmark(
            ("BM_Repaint/" + std::string(mode.name) + "/" + example.Name()).c_str(), Repaint,
            example, mode)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Mode& mode : Modes) {
        for (const Example& example : FitExamples()) {
            benchmark::RegisterBenchmark(
                ("BM_PaintedRecompute/" + std::string(mode.name) + "/" + example.Name()).c_str(),
                PaintedRecompute, example, mode)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
