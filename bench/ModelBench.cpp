// SPDX-License-Identifier: GPL-3.0-or-later
// The model part of a recompute in velocity mode with components: the mass budget with its
// texts and the three velocity curves of 626 samples each, without painting. From scratch
// (BM_ModelRecompute): each iteration alternates between the example and a state one step of
// ScrollBar2 and ScrollBar4 away, so that no shape can come from the cache. A step of
// ScrollBar1 (BM_ModelStepScrollBar1) or ScrollBar3 (BM_ModelStepScrollBar3) back and forth:
// the scale lengths stay, the shapes are cached and only a density changes. Mass mode from
// scratch (BM_ModelRecomputeMass). The instruction set is the one named in the context.
#include "Examples.h"
#include "MassBudget.h"
#include "ModelUpdate.h"
#include "Plotter.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

ModelState Neighbour(const Example& example, int d1, int d2, int d3, int d4)
{
    const SliderPositions p = example.Positions();
    return StateAt(*example.galaxy, {p.p1 + d1, p.p2 + d2, p.p3 + d3, p.p4 + d4}, example.Profile());
}

void Recompute(benchmark::State& state, std::array<ModelState, 2> states, const Example& example, CurveMode mode)
{
    std::size_t k = 0;
    for (auto _ : state) {
        ModelState& s = states[k++ & 1];
        ComputeMassBudget(s, example.galaxy->radius);
        benchmark::DoNotOptimize(MassTexts(s, ","));
        benchmark::DoNotOptimize(ShareTexts(s));
        benchmark::DoNotOptimize(ComputeCurves(s, *example.galaxy, mode, true));
    }
}

void ModelRecompute(benchmark::State& state, const Example& example)
{
    Recompute(state, {example.State(), Neighbour(example, 0, 1, 0, 1)}, example, CurveMode::Velocity);
}

void ModelRecomputeMass(benchmark::State& state, const Example& example)
{
    Recompute(state, {example.State(), Neighbour(example, 0, 1, 0, 1)}, example, CurveMode::Mass);
}

void ModelStepScrollBar1(benchmark::State& state, const Example& example)
{
    Recompute(state, {Neighbour(example, 1, 0, 0, 0), example.State()}, example, CurveMode::Velocity);
}

void ModelStepScrollBar3(benchmark::State& state, const Example& example)
{
    Recompute(state, {Neighbour(example, 0, 0, 1, 0), example.State()}, example, CurveMode::Velocity);
}

const bool registered = [] {
    for (const Example& example : FitExamples()) {
        benchmark::RegisterBenchmark(("BM_ModelRecompute/" + example.Name()).c_str(), ModelRecompute, example)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ModelRecomputeMass/" + example.Name()).c_str(), ModelRecomputeMass,
                                     example)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ModelStepScrollBar1/" + example.Name()).c_str(), ModelStepScrollBar1,
                                     example)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ModelStepScrollBar3/" + example.Name()).c_str(), ModelStepScrollBar3,
                                     example)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
