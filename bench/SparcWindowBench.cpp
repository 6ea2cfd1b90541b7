// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window: drawing the radial acceleration relation of the whole
// catalogue (3389 of its 3391 points; two have V_bar² ≤ 0) with one galaxy on top, one slider
// step of the rotation curve from the new value to the painted plot, and a fit from the click
// until its result is in the controls, with the longest pause of the event loop meanwhile.
#include "SparcWindowBench.h"

#include "ParameterControl.h"
#include "SparcPlots.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void RelationReplot(benchmark::State& state, SparcWindow* window)
{
    AccelerationView& view = *window->RelationView();
    for (auto _ : state)
        view.replot(QCustomPlot::rpImmediateRefresh);
    state.counters["points"] = static_cast<double>(view.Catalogue()->dataCount() + view.Galaxy()->dataCount());
}

void CurveSliderStep(benchmark::State& state, SparcWindow* window)
{
    QSlider& slider = *window->ControlOf(FitParameter::UpsilonDisk)->Slider();
    int step = 0;
    for (auto _ : state) {
        slider.setValue(300 + step++ % 400);
        window->CurveView()->replot(QCustomPlot::rpImmediateRefresh);
    }
}

// Wall time: the fit runs on a worker thread while this one keeps serving events. A timer due
// every millisecond measures how long the event loop was away at most.
void WindowFit(benchmark::State& state, SparcWindow* window, HaloKind kind, bool mond)
{
    window->HaloChooser()->setCurrentIndex(window->HaloChooser()->findData(static_cast<int>(kind)));
    QPushButton* button = mond ? window->FitPanel()->MondFitButton() : window->FitPanel()->DarkMatterFitButton();
    qint64 longestPause = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, sinceTick.restart());
    });
    for (auto _ : state) {
        button->click();
        sinceTick.start();
        ticker.start();
        while (window->FitPanel()->Fitting())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ticker.stop();
    }
    state.counters["longest GUI pause (ms)"] = static_cast<double>(longestPause);
}

}  // namespace

void RegisterSparcWindowBenchmarks(SparcWindow& window)
{
    window.resize(1280, 800);
    window.show();
    window.SelectGalaxy(QStringLiteral("NGC2403"));
    QApplication::processEvents();

    benchmark::RegisterBenchmark("BM_SparcRelationReplot/3389 points", RelationReplot, &window)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SparcCurveSliderStep/NGC2403", CurveSliderStep, &window)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SparcWindowFit/NGC2403 NFW", WindowFit, &window, HaloKind::Nfw, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_SparcWindowFit/NGC2403 Einasto", WindowFit, &window, HaloKind::Einasto, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_SparcWindowFit/NGC2403 MOND", WindowFit, &window, HaloKind::Nfw, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
