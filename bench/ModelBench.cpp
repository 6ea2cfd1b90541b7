// SPDX-License-Identifier: GPL-3.0-or-later
// The model part of a recompute in velocity mode with components: the mass budget with its
// texts and the three velocity curves of 626 samples each, without painting.
#include "Examples.h"
#include "MassBudget.h"
#include "Plotter.h"

#include <benchmark/benchmark.h>

namespace {

void ModelRecompute(benchmark::State& state, const Example& example)
{
    ModelState s = example.State();
    for (auto _ : state) {
        ComputeMassBudget(s, example.galaxy->radius);
        benchmark::DoNotOptimize(MassTexts(s, ","));
        benchmark::DoNotOptimize(ShareTexts(s));
        benchmark::DoNotOptimize(ComputeCurves(s, *example.galaxy, CurveMode::Velocity, true));
    }
}

const bool registered = [] {
    for (const Example& example : FitExamples()) {
        benchmark::RegisterBenchmark(("BM_ModelRecompute/" + example.Name()).c_str(), ModelRecompute,
                                     example)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
