// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, offscreen: one slider step from setValue until the repaint is done, and
// the start-up of a fresh process until its window is first painted, with the peak memory;
// then the "SPARC-Galaxien" window (SparcWindowBench.cpp).
#include "Look.h"
#include "SparcWindowBench.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>

extern char** environ;

namespace {

// The argument that makes this program a fresh window process for the start-up measurement.
constexpr const char* FirstPaintProbe = "--first-paint-probe";
constexpr int StartUpRuns = 10;
// Positions per slider in the probe's sweep after its first paint.
constexpr int SweepSteps = 50;

template <class Widget>
Widget& Control(const TForm1& form, const char* name)
{
    auto* widget = form.findChild<Widget*>(name);
    if (!widget) {
        std::cerr << "The window has no " << name << '\n';
        std::exit(1);
    }
    return *widget;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// Peak resident memory of this process so far, in MB.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Mode {
    const char* name;
    const char* radioButton;
    bool components;
};

constexpr Mode Modes[] = {
    {"velocity+components", "RadioButton1", true},
    {"velocity", "RadioButton1", false},
    {"mass", "RadioButton3", false},
};

// Steps the halo-density slider back and forth over NGC 3198's isothermal example; every step
// recomputes and the window repaints before the next.
void SliderStep(benchmark::State& state, TForm1* form, const Mode& mode)
{
    Control<QAbstractButton>(*form, "Button3").click();
    Control<QAbstractButton>(*form, mode.radioButton).click();
    Control<QAbstractButton>(*form, "CheckBox1").setChecked(mode.components);
    QApplication::processEvents();
    QScrollBar& slider = Control<QScrollBar>(*form, "ScrollBar3");
    const PaintCounter paints(Control<QWidget>(*form, "PaintBox1"));
    const int start = slider.value();
    int step = 1;
    for (auto _ : state) {
        slider.setValue(start + step);
        QApplication::processEvents();
        step = -step;
    }
    if (paints.count() < state.iterations())
        state.SkipWithError("the plot surface was not repainted after every step");
}

// Runs a function once the first paint cycle of a widget, flush included, has returned.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> then) : then_(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_)
            QTimer::singleShot(0, std::exchange(then_, nullptr));
        return false;
    }

private:
    std::function<void()> then_;
};

// The window as the program's main() makes it. Once it has been painted, reports the peak
// memory so far on stdout, works every slider in every mode and quits.
int RunFirstPaintProbe(int argc, char** argv)
{
    QApplication app(argc, argv);
    ApplyLook(app);
    // The SPARC window keeps its geometry; not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TForm1 form;
    const AfterFirstPaint report(form, [&] {
        std::printf("painted %.1f\n", PeakMegabytes());
        std::fflush(stdout);
        for (const Mode& mode : Modes) {
            Control<QAbstractButton>(form, mode.radioButton).click();
            Control<QAbstractButton>(form, "CheckBox1").setChecked(mode.components);
            for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"}) {
                QScrollBar& slider = Control<QScrollBar>(form, name);
                const int span = slider.maximum() - slider.minimum();
                for (int k = 0; k <= SweepSteps; ++k) {
                    slider.setValue(slider.minimum() + span * k / SweepSteps);
                    QApplication::processEvents();
                }
            }
        }
        app.quit();
    });
    form.showMaximized();
    form.activateWindow();
    return app.exec();
}

// Start-up of a fresh window process: from spawning it until it reports its first paint.
void StartUp(benchmark::State& state, const char* self)
{
    double firstPaintPeak = 0;
    double sessionPeak = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        char* arguments[] = {const_cast<char*>(self), const_cast<char*>(FirstPaintProbe), nullptr};
        const auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (spawned != 0) {
            close(pipeEnds[0]);
            state.SkipWithError("cannot start the window process");
            return;
        }
        FILE* report = fdopen(pipeEnds[0], "r");
        double peak = 0;
        const bool painted = std::fscanf(report, "painted %lf", &peak) == 1;
        const auto firstPaint = std::chrono::steady_clock::now();
        std::fclose(report);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window process did not paint and end normally");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(firstPaint - started).count());
        firstPaintPeak = std::max(firstPaintPeak, peak);
        sessionPeak = std::max(sessionPeak, usage.ru_maxrss / 1024.0);
    }
    state.counters["peak_MB_first_paint"] = firstPaintPeak;
    state.counters["peak_MB_after_sweeps"] = sessionPeak;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], FirstPaintProbe) == 0)
        return RunFirstPaintProbe(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The probe is this very program, started afresh.
    const std::string self = [] {
        char path[4096];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    }();

    QApplication app(argc, argv);
    ApplyLook(app);
    // The SPARC window keeps its geometry; not in the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TForm1 form;
    form.showMaximized();
    form.activateWindow();
    QApplication::processEvents();

    for (const Mode& mode : Modes) {
        benchmark::RegisterBenchmark((std::string("BM_SliderStep/") + mode.name).c_str(), SliderStep,
                                     &form, mode)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_StartUp/first paint", StartUp, self.c_str())
        ->UseManualTime()
        ->Iterations(StartUpRuns)
        ->Unit(benchmark::kMillisecond);
    SparcWindow sparc;
    RegisterSparcWindowBenchmarks(sparc);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
