// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fit.h"

#include "Constants.h"
#include "Domain.h"
#include "MassModel.h"
#include "NumberFormat.h"
#include "Mond.h"
#include "ObservedData.h"
#include "Parameters.h"

#include <optimization.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The sliders' ranges, less the positions where a scale length is not positive.
constexpr std::array<double, 4> LowerBound{1, -199, -1000, -499};
constexpr std::array<double, 4> UpperBound{450, 600, 2500, 2500};
constexpr std::array<double, 4> VariableScale{50, 50, 300, 300};
constexpr double DifferenceStep = 1e-4;
constexpr int MaxIterations = 200;

ModelState StateAt(const std::array<long double, 4>& p, bool isothermal)
{
    ModelState s;
    ApplyParameters(s, ParametersFromPositionValues(p[0], p[1], p[2], p[3], isothermal));
    return s;
}

struct Problem {
    const GalaxyProfile* galaxy;
    bool isothermal;
    std::vector<const ObservedPoint*> points;
};

void Residuals(const alglib::real_1d_array& x, alglib::real_1d_array& f, void* context)
{
    const Problem& problem = *static_cast<const Problem*>(context);
    const ModelState s = StateAt({x[0], x[1], x[2], x[3]}, problem.isothermal);
    for (std::size_t k = 0; k < problem.points.size(); ++k) {
        const ObservedPoint& p = *problem.points[k];
        const long double v = TotalVelocity(s, p.radius * constants::Kiloparsec) / 1000;
        f[static_cast<alglib::ae_int_t>(k)] = static_cast<double>((p.velocity - v) / *p.error);
    }
}

double IntegerChi2(const GalaxyProfile& galaxy, const SliderPositions& p, bool isothermal)
{
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(p.p1, p.p2, p.p3, p.p4, isothermal));
    const std::optional<FitQuality> fit = TotalVelocityFit(s, galaxy);
    return fit ? fit->chi2 : INFINITY;
}

// The continuous optimum reached from one start.
std::array<double, 4> Minimise(const Problem& problem, const SliderPositions& start)
{
    alglib::real_1d_array x, lower, upper, scale;
    const double initial[] = {double(start.p1), double(start.p2), double(start.p3), double(start.p4)};
    x.setcontent(4, initial);
    lower.setcontent(4, LowerBound.data());
    upper.setcontent(4, UpperBound.data());
    scale.setcontent(4, VariableScale.data());
    try {
        alglib::minlmstate state;
        alglib::minlmreport report;
        alglib::minlmcreatev(4, static_cast<alglib::ae_int_t>(problem.points.size()), x,
                             DifferenceStep, state);
        alglib::minlmsetbc(state, lower, upper);
        alglib::minlmsetscale(state, scale);
        alglib::minlmsetcond(state, 1e-6, MaxIterations);
        alglib::minlmoptimize(state, Residuals, nullptr, const_cast<Problem*>(&problem));
        alglib::minlmresults(state, x, report);
    } catch (const alglib::ap_error&) {
        // The optimiser gave up; the start itself stays a candidate.
    }
    return {x[0], x[1], x[2], x[3]};
}

}  // namespace

FitQuality Chi2(std::span<const ObservedPoint> points,
                const std::function<long double(long double)>& velocity)
{
    FitQuality quality{0, 0, 0};
    for (const ObservedPoint& p : points) {
        if (!p.error)
            continue;
        const long double v = velocity(p.radius * constants::Kiloparsec) / 1000;
        const double residual = static_cast<double>((p.velocity - v) / *p.error);
        quality.chi2 += residual * residual;
        ++quality.points;
    }
    quality.reducedChi2 = quality.points ? quality.chi2 / quality.points : 0;
    return quality;
}

std::optional<FitQuality> TotalVelocityFit(const ModelState& s, const GalaxyProfile& galaxy)
{
    if (!DiskDefined(s) || !HaloDefined(s))
        return std::nullopt;
    return Chi2(ObservedPoints(galaxy), [&](long double r) { return TotalVelocity(s, r); });
}

std::optional<FitQuality> MondFit(const ModelState& s, const GalaxyProfile& galaxy)
{
    if (!DiskDefined(s))
        return std::nullopt;
    return Chi2(ObservedPoints(galaxy), [&](long double r) { return MondVelocity(s, r); });
}

std::string FitText(const std::optional<FitQuality>& fit, std::string_view separator)
{
    if (!fit)
        return std::string("χ²/N = ") + UndefinedText;
    return "χ²/N = " + FormatFixed(fit->reducedChi2, 6, 2, separator) + " (" +
           std::to_string(fit->points) + " Messpunkte)";
}

BestFitResult BestFit(const GalaxyProfile& galaxy, bool isothermal)
{
    Problem problem{&galaxy, isothermal, {}};
    for (const ObservedPoint& p : ObservedPoints(galaxy)) {
        if (p.error)
            problem.points.push_back(&p);
    }
    const SliderPositions own = isothermal ? galaxy.isothermalExample : galaxy.nfwExample;
    const SliderPositions other = isothermal ? galaxy.nfwExample : galaxy.isothermalExample;
    const SliderPositions middle{galaxy.startPreset.p1, galaxy.startPreset.p2, 0, 500};

    SliderPositions best = own;
    double bestChi2 = IntegerChi2(galaxy, own, isothermal);
    for (const SliderPositions& start : {own, other, middle}) {
        const std::array<double, 4> optimum = Minimise(problem, start);
        // Every integer neighbour of the continuous optimum, within the bounds.
        for (int corner = 0; corner < 16; ++corner) {
            int p[4];
            for (int k = 0; k < 4; ++k) {
                const double value = (corner >> k & 1) ? std::ceil(optimum[k]) : std::floor(optimum[k]);
                p[k] = static_cast<int>(std::clamp(value, LowerBound[k], UpperBound[k]));
            }
            const SliderPositions candidate{p[0], p[1], p[2], p[3]};
            const double chi2 = IntegerChi2(galaxy, candidate, isothermal);
            if (chi2 < bestChi2) {
                bestChi2 = chi2;
                best = candidate;
            }
        }
    }
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(best.p1, best.p2, best.p3, best.p4, isothermal));
    return {best, *TotalVelocityFit(s, galaxy)};
}
