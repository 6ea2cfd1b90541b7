// SPDX-License-Identifier: GPL-3.0-or-later
// "Beste Anpassung": the whole weighted least-squares fit of the four sliders, for every
// galaxy and halo profile.
#include "Examples.h"
#include "Fit.h"

#include <benchmark/benchmark.h>

namespace {

void BestFitOf(benchmark::State& state, const Example& example)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BestFit(*example.galaxy, example.Profile()));
}

const bool registered = [] {
    for (const Example& example : FitExamples()) {
        benchmark::RegisterBenchmark(("BM_BestFit/" + example.Name()).c_str(), BestFitOf, example)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
