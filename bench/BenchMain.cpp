// SPDX-License-Identifier: GPL-3.0-or-later
#include "BesselBench.h"
#include "CurveKernel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    // The chart pictures need fonts, so a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::AddCustomContext("instruction_set", std::string(kernel::Name(kernel::Active())));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QGuiApplication application(argc, argv);
    PrintBesselAccuracy(std::cout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
