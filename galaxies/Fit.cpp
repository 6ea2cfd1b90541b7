// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fit.h"

#include "Constants.h"
#include "Domain.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "NumberFormat.h"
#include "ObservedData.h"
#include "Parameters.h"

#include <optimization.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The sliders' ranges, less the positions where a scale length is not positive.
constexpr std::array<double, 4> LowerBound{1, -199, -1000, -499};
constexpr std::array<double, 4> UpperBound{450, 600, 2500, 2500};
constexpr std::array<double, 4> VariableScale{50, 50, 300, 300};
constexpr double DifferenceStep = 1e-4;
constexpr int MaxIterations = 200;

enum class FittedCurve { Total, Mond };

// The first `free` sliders vary; the others stay at the positions of `fixed`.
struct Problem {
    const GalaxyProfile* galaxy;
    HaloProfile profile;
    const GasComponent* gas;
    FittedCurve curve;
    int free;
    SliderPositions fixed;
    std::vector<const ObservedPoint*> points;
};

long double CurveVelocity(const Problem& problem, const ModelState& s, long double r)
{
    return problem.curve == FittedCurve::Total ? TotalVelocity(s, r) : MondVelocity(s, r);
}

std::array<long double, 4> AllPositions(const Problem& problem, const alglib::real_1d_array& x)
{
    std::array<long double, 4> p{static_cast<long double>(problem.fixed.p1), static_cast<long double>(problem.fixed.p2),
                                 static_cast<long double>(problem.fixed.p3), static_cast<long double>(problem.fixed.p4)};
    for (int k = 0; k < problem.free; ++k)
        p[static_cast<std::size_t>(k)] = x[k];
    return p;
}

// The residuals at positions between the integers, as the optimiser moves through them.
void OptimiserResiduals(const alglib::real_1d_array& x, alglib::real_1d_array& f, void* context)
{
    const Problem& problem = *static_cast<const Problem*>(context);
    ModelState s;
    ApplyParameters(s, ParametersFromPositionValues(AllPositions(problem, x), problem.profile));
    s.Gas = problem.gas;
    const VelocityCurve curve = [&](long double r) { return CurveVelocity(problem, s, r); };
    for (std::size_t k = 0; k < problem.points.size(); ++k)
        f[static_cast<alglib::ae_int_t>(k)] = ResidualOf(*problem.points[k], curve);
}

// χ² between the integers, where the optimiser ends.
double ContinuousChi2(const Problem& problem, const std::array<double, 4>& positions)
{
    alglib::real_1d_array x, f;
    x.setcontent(static_cast<alglib::ae_int_t>(problem.free), positions.data());
    f.setlength(static_cast<alglib::ae_int_t>(problem.points.size()));
    OptimiserResiduals(x, f, const_cast<Problem*>(&problem));
    double chi2 = 0;
    for (alglib::ae_int_t k = 0; k < f.length(); ++k)
        chi2 += f[k] * f[k];
    return chi2;
}

std::optional<FitQuality> IntegerFit(const Problem& problem, const SliderPositions& p)
{
    const ModelState s = StateAt(*problem.galaxy, p, problem.profile, problem.gas);
    return problem.curve == FittedCurve::Total ? TotalVelocityFit(s, *problem.galaxy)
                                               : MondFit(s, *problem.galaxy);
}

double IntegerChi2(const Problem& problem, const SliderPositions& p)
{
    const std::optional<FitQuality> fit = IntegerFit(problem, p);
    return fit ? fit->chi2 : INFINITY;
}

// The continuous optimum of the free sliders reached from one start.
std::array<double, 4> Minimise(const Problem& problem, const SliderPositions& start)
{
    const auto n = static_cast<alglib::ae_int_t>(problem.free);
    alglib::real_1d_array x, lower, upper, scale;
    const double initial[] = {double(start.p1), double(start.p2), double(start.p3), double(start.p4)};
    x.setcontent(n, initial);
    lower.setcontent(n, LowerBound.data());
    upper.setcontent(n, UpperBound.data());
    scale.setcontent(n, VariableScale.data());
    try {
        alglib::minlmstate state;
        alglib::minlmreport report;
        alglib::minlmcreatev(n, static_cast<alglib::ae_int_t>(problem.points.size()), x,
                             DifferenceStep, state);
        alglib::minlmsetbc(state, lower, upper);
        alglib::minlmsetscale(state, scale);
        alglib::minlmsetcond(state, 1e-6, MaxIterations);
        alglib::minlmoptimize(state, OptimiserResiduals, nullptr, const_cast<Problem*>(&problem));
        alglib::minlmresults(state, x, report);
    } catch (const alglib::ap_error&) {
        // The optimiser gave up; the start itself stays a candidate.
    }
    std::array<double, 4> optimum{initial[0], initial[1], initial[2], initial[3]};
    for (int k = 0; k < problem.free; ++k)
        optimum[static_cast<std::size_t>(k)] = x[k];
    return optimum;
}

SliderPositions WithFixed(const Problem& problem, const std::array<int, 4>& p)
{
    std::array<int, 4> all{problem.fixed.p1, problem.fixed.p2, problem.fixed.p3, problem.fixed.p4};
    for (int k = 0; k < problem.free; ++k)
        all[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k)];
    return {all[0], all[1], all[2], all[3]};
}

// Steps of up to this many positions of any of the free sliders at once, diagonals included,
// while one lowers χ². The integer neighbours of the continuous optimum need not hold the
// integer optimum: χ² between the integers is curved, and where two sliders trade off against
// each other it runs in a narrow valley across the integer grid. NGC 2403's MOND disk with gas
// stops at (65, −27) with steps of one position in every direction; (66, −29), a step of one
// and two, is lower.
constexpr int StepReach = 2;

SliderPositions DescendOnIntegers(const Problem& problem, SliderPositions best, double& bestChi2)
{
    constexpr int stepsPerSlider = 2 * StepReach + 1;
    int steps = 1;
    for (int k = 0; k < problem.free; ++k)
        steps *= stepsPerSlider;
    for (bool improved = true; improved;) {
        improved = false;
        const std::array<int, 4> from{best.p1, best.p2, best.p3, best.p4};
        for (int step = 0; step < steps; ++step) {
            std::array<int, 4> p = from;
            bool inside = true;
            for (int k = 0, digits = step; k < problem.free; ++k, digits /= stepsPerSlider) {
                const auto index = static_cast<std::size_t>(k);
                p[index] += digits % stepsPerSlider - StepReach;
                inside = inside && p[index] >= LowerBound[index] && p[index] <= UpperBound[index];
            }
            if (!inside || p == from)
                continue;
            const SliderPositions candidate{p[0], p[1], p[2], p[3]};
            const double chi2 = IntegerChi2(problem, candidate);
            if (chi2 < bestChi2) {
                bestChi2 = chi2;
                best = candidate;
                improved = true;
            }
        }
    }
    return best;
}

// The integer setting with the lowest χ² near the continuous optima reached from each start;
// `best` holds a candidate to beat.
BestFitResult Solve(Problem problem, const std::vector<SliderPositions>& starts, SliderPositions best)
{
    for (const ObservedPoint& p : ObservedPoints(*problem.galaxy)) {
        if (p.error)
            problem.points.push_back(&p);
    }
    double bestChi2 = IntegerChi2(problem, best);
    std::optional<std::array<double, 4>> continuous;
    double continuousChi2 = INFINITY;
    for (const SliderPositions& start : starts) {
        const std::array<double, 4> optimum = Minimise(problem, start);
        if (const double chi2 = ContinuousChi2(problem, optimum); chi2 < continuousChi2) {
            continuousChi2 = chi2;
            continuous = optimum;
        }
        // Every integer neighbour of the continuous optimum, within the bounds.
        for (int corner = 0; corner < 1 << problem.free; ++corner) {
            std::array<int, 4> p{};
            for (std::size_t k = 0; k < static_cast<std::size_t>(problem.free); ++k) {
                const double value = (corner >> k & 1) ? std::ceil(optimum[k]) : std::floor(optimum[k]);
                p[k] = static_cast<int>(std::clamp(value, LowerBound[k], UpperBound[k]));
            }
            const SliderPositions candidate = WithFixed(problem, p);
            const double chi2 = IntegerChi2(problem, candidate);
            if (chi2 < bestChi2) {
                bestChi2 = chi2;
                best = candidate;
            }
        }
    }
    best = DescendOnIntegers(problem, best, bestChi2);
    BestFitResult result{best, *IntegerFit(problem, best), {}};
    const int p[] = {best.p1, best.p2, best.p3, best.p4};
    for (std::size_t k = 0; k < static_cast<std::size_t>(problem.free); ++k) {
        // The integer optimum may stop one position short of a bound that holds the continuous
        // one; the optimum still lies beyond the slider's reach.
        const auto near = [&](double bound) {
            return p[k] == bound || (continuous && (*continuous)[k] == bound && std::abs(p[k] - bound) <= 1);
        };
        result.atBound[k] = near(LowerBound[k]) || near(UpperBound[k]);
    }
    return result;
}

}  // namespace

double ResidualOf(const ObservedPoint& p, const VelocityCurve& velocity)
{
    const long double v = velocity(p.radius * constants::Kiloparsec) / 1000;
    return static_cast<double>((p.velocity - v) / *p.error);
}

std::vector<Residual> Residuals(std::span<const ObservedPoint> points, const VelocityCurve& velocity)
{
    std::vector<Residual> residuals;
    for (const ObservedPoint& p : points) {
        if (p.error)
            residuals.push_back({p.radius, ResidualOf(p, velocity)});
    }
    return residuals;
}

FitQuality QualityOf(std::span<const Residual> residuals)
{
    FitQuality quality{0, 0, 0};
    for (const Residual& r : residuals) {
        quality.chi2 += r.value * r.value;
        ++quality.points;
    }
    quality.chi2PerPoint = quality.points ? quality.chi2 / quality.points : 0;
    return quality;
}

FitQuality Chi2(std::span<const ObservedPoint> points, const VelocityCurve& velocity)
{
    return QualityOf(Residuals(points, velocity));
}

std::optional<std::vector<Residual>> TotalVelocityResiduals(const ModelState& s, const GalaxyProfile& galaxy)
{
    if (!DiskDefined(s) || !HaloDefined(s))
        return std::nullopt;
    return Residuals(ObservedPoints(galaxy), [&](long double r) { return TotalVelocity(s, r); });
}

std::optional<std::vector<Residual>> MondResiduals(const ModelState& s, const GalaxyProfile& galaxy)
{
    if (!DiskDefined(s))
        return std::nullopt;
    return Residuals(ObservedPoints(galaxy), [&](long double r) { return MondVelocity(s, r); });
}

std::optional<FitQuality> TotalVelocityFit(const ModelState& s, const GalaxyProfile& galaxy)
{
    const std::optional<std::vector<Residual>> residuals = TotalVelocityResiduals(s, galaxy);
    return residuals ? std::optional(QualityOf(*residuals)) : std::nullopt;
}

std::optional<FitQuality> MondFit(const ModelState& s, const GalaxyProfile& galaxy)
{
    const std::optional<std::vector<Residual>> residuals = MondResiduals(s, galaxy);
    return residuals ? std::optional(QualityOf(*residuals)) : std::nullopt;
}

std::optional<double> ReducedChi2(const FitQuality& fit, int freeParameters)
{
    if (freeParameters == 0)
        return fit.chi2PerPoint;
    const int dof = fit.points - freeParameters;
    if (dof <= 0)
        return std::nullopt;
    return fit.chi2 / dof;
}

std::optional<std::string> ReducedChi2Text(const FitQuality& fit, int freeParameters, std::string_view separator)
{
    const std::optional<double> reduced = ReducedChi2(fit, freeParameters);
    if (!reduced)
        return std::nullopt;
    return FormatFixed(*reduced, 6, 2, separator);
}

BestFitResult BestFit(const GalaxyProfile& galaxy, HaloProfile profile, const GasComponent* gas)
{
    // Starts: the profile's own example, the other profiles' examples, a middling halo.
    const SliderPositions own = Preset(galaxy, profile);
    std::vector<SliderPositions> starts{own};
    for (const HaloProfileEntry& other : HaloProfiles()) {
        if (other.profile != profile)
            starts.push_back(Preset(galaxy, other.profile));
    }
    starts.push_back({galaxy.startPreset.p1, galaxy.startPreset.p2, 0, 500});
    return Solve({&galaxy, profile, gas, FittedCurve::Total, BestFitParameters, own, {}}, starts, own);
}

BestFitResult MondBestFit(const GalaxyProfile& galaxy, const SliderPositions& current,
                          const GasComponent* gas)
{
    const auto disk = [&](const SliderPositions& p) {
        return SliderPositions{p.p1, p.p2, current.p3, current.p4};
    };
    const SliderPositions start = disk(galaxy.startPreset);
    // MOND has no halo: the profile does not enter.
    return Solve({&galaxy, HaloProfile::Isothermal, gas, FittedCurve::Mond, MondFitParameters, current, {}},
                 {start, disk(Preset(galaxy, HaloProfile::Nfw)), disk(current)}, start);
}
