// SPDX-License-Identifier: GPL-3.0-or-later
// Every fit of the catalogue against the lowest χ² a slow, plain search finds (a dense grid and
// pattern searches from its basins): each galaxy with the pseudo-isothermal, NFW, Burkert and
// Einasto halo and MOND with both interpolation functions. Prints every fit whose χ² lies more
// than 1e-3 (relative) above that lowest one, the largest gap, and the time of the fits; exits 1
// when any fit misses. Slow (minutes): cmake --build … --target compare-fits.
#include "GalaxyFit.h"
#include "ReferenceFit.h"
#include "SparcCatalogue.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Model {
    const char* name;
    Prediction prediction;
    HaloKind halo;
    Interpolation interpolation;
};

constexpr Model Models[] = {
    {"isothermal", Prediction::DarkMatter, HaloKind::PseudoIsothermal, Interpolation::Rar},
    {"nfw", Prediction::DarkMatter, HaloKind::Nfw, Interpolation::Rar},
    {"burkert", Prediction::DarkMatter, HaloKind::Burkert, Interpolation::Rar},
    {"einasto", Prediction::DarkMatter, HaloKind::Einasto, Interpolation::Rar},
    {"mond-simple", Prediction::Mond, HaloKind::None, Interpolation::Simple},
    {"mond-rar", Prediction::Mond, HaloKind::None, Interpolation::Rar},
};

constexpr double Tolerance = 1e-3;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main()
{
    const std::vector<GalaxyData>& galaxies = SparcCatalogue().galaxies;
    const std::size_t jobs = galaxies.size() * std::size(Models);
    std::atomic<std::size_t> next{0};
    std::atomic<int> misses{0};
    std::mutex mutex;
    double largestGap = 0;
    double fitSeconds = 0;
    const auto work = [&] {
        for (std::size_t job; (job = next++) < jobs;) {
            const GalaxyData& g = galaxies[job / std::size(Models)];
            const Model& model = Models[job % std::size(Models)];
            MassModel start;
            start.halo.kind = model.halo;
            start.interpolation = model.interpolation;
            const double begin = ThreadSeconds();
            const FitResult fit =
                model.prediction == Prediction::Mond ? FitMond(g, start) : FitDarkMatter(g, start);
            const double took = ThreadSeconds() - begin;
            const reference::Optimum lowest = reference::LowestChi2(g, start, model.prediction, fit.free);
            const double gap = (fit.chi2 - lowest.chi2) / lowest.chi2;
            std::lock_guard lock(mutex);
            fitSeconds += took;
            largestGap = std::max(largestGap, gap);
            if (gap > Tolerance) {
                ++misses;
                std::printf("%-12s %-12s fit χ² %.6g, lowest %.6g (%+.3g)\n", g.name.c_str(), model.name, fit.chi2,
                            lowest.chi2, gap);
            }
            if (job % 100 == 0)
                std::fprintf(stderr, "%zu/%zu\n", job, jobs);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned k = 1; k < std::max(2u, std::thread::hardware_concurrency()); ++k)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    std::printf("%zu fits, %d above the lowest χ² by more than %g; largest gap %+.3g; the fits took %.2f s of CPU\n",
                jobs, misses.load(), Tolerance, largestGap, fitSeconds);
    return misses ? 1 : 0;
}
