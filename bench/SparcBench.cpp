// SPDX-License-Identifier: GPL-3.0-or-later
// The general mass model of the SPARC galaxies: one recompute of a galaxy's curves, one fit,
// the accelerations of the whole catalogue, and every galaxy's fits in a row.
#include "GalaxyFit.h"
#include "SparcCatalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const GalaxyData& Ngc3198() { return *FindByName(SparcCatalogue().galaxies, "NGC3198"); }

// The curves at the observed radii and at 600 radii between, as a window draws them.
void BM_SparcRecompute(benchmark::State& state)
{
    const GalaxyData& g = Ngc3198();
    MassModel m;
    m.halo = {HaloKind::Einasto, 0.003, 12.0, 0.17};
    std::vector<double> radii(600);
    for (std::size_t k = 0; k < radii.size(); ++k)
        radii[k] = g.points.back().radius * static_cast<double>(k) / (radii.size() - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurvesAtPoints(g, m));
        benchmark::DoNotOptimize(CurvesAt(g, m, radii));
        benchmark::DoNotOptimize(Chi2(g, m, Prediction::DarkMatter));
    }
}
BENCHMARK(BM_SparcRecompute)->Unit(benchmark::kMicrosecond);

void BM_SparcFit(benchmark::State& state, HaloKind kind)
{
    MassModel m;
    m.halo.kind = kind;
    for (auto _ : state)
        benchmark::DoNotOptimize(FitDarkMatter(Ngc3198(), m));
}
BENCHMARK_CAPTURE(BM_SparcFit, isothermal, HaloKind::PseudoIsothermal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SparcFit, nfw, HaloKind::Nfw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SparcFit, burkert, HaloKind::Burkert)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SparcFit, einasto, HaloKind::Einasto)->Unit(benchmark::kMillisecond);

void BM_SparcMondFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FitMond(Ngc3198(), MassModel{}));
}
BENCHMARK(BM_SparcMondFit)->Unit(benchmark::kMillisecond);

// The radial acceleration relation of the whole catalogue at Υ 0.5 / 0.7: 3391 rows.
void BM_SparcCatalogueAccelerations(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CatalogueAccelerations(SparcCatalogue().galaxies));
}
BENCHMARK(BM_SparcCatalogueAccelerations)->Unit(benchmark::kMicrosecond);

// All 175 galaxies, a fit with each halo profile and a MOND fit each, on one core; the median
// fit of each model as a counter (ms).
void BM_SparcAllFits(benchmark::State& state)
{
    constexpr HaloKind Profiles[] = {HaloKind::PseudoIsothermal, HaloKind::Nfw, HaloKind::Burkert, HaloKind::Einasto};
    constexpr const char* Names[] = {"median_isothermal_ms", "median_nfw_ms", "median_burkert_ms",
                                     "median_einasto_ms", "median_mond_ms"};
    std::vector<std::vector<double>> times(std::size(Names));
    const auto timed = [&](std::size_t model, auto fit) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fit());
        times[model].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    };
    for (auto _ : state) {
        for (const GalaxyData& g : SparcCatalogue().galaxies) {
            MassModel m;
            for (std::size_t k = 0; k < std::size(Profiles); ++k) {
                m.halo.kind = Profiles[k];
                timed(k, [&] { return FitDarkMatter(g, m); });
            }
            timed(std::size(Profiles), [&] { return FitMond(g, m); });
        }
    }
    for (std::size_t k = 0; k < std::size(Names); ++k) {
        std::vector<double>& t = times[k];
        std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
        state.counters[Names[k]] = t[t.size() / 2];
    }
}
BENCHMARK(BM_SparcAllFits)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
