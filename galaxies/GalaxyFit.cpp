// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalaxyFit.h"

#include <linalg.h>
#include <optimization.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::array<FitParameterInfo, 6> Table{{
    {FitParameter::UpsilonDisk, "upsilon_disk", 0.10, 1.50, false},
    {FitParameter::UpsilonBulge, "upsilon_bulge", 0.10, 1.50, false},
    {FitParameter::HaloDensity, "halo_density", 1e-5, 10, true},    // M☉/pc³
    {FitParameter::HaloScale, "halo_scale", 0.1, 300, true},        // kpc
    {FitParameter::EinastoAlpha, "einasto_alpha", 0.05, 1.0, false},
    {FitParameter::A0, "a0", 0.2e-10, 5e-10, true},                 // m/s²
}};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The grid of starts has at most 9 steps a variable and about GridPlaces places; the
// Levenberg–Marquardt runs begin from its LocalRuns best.
constexpr int MaxGridSteps = 9;
constexpr double GridPlaces = 800;
constexpr int LocalRuns = 4;
constexpr int MaxIterations = 400;
constexpr double DifferenceStep = 1e-6;  // in the searched variables (log10 or linear)
constexpr double JacobianStep = 1e-5;
// A parameter within this share of its range from a bound counts as stopped there.
constexpr double AtBoundShare = 1e-6;

// The search runs in u: log10 of the value for logarithmic parameters, the value otherwise.
double ToSearch(const FitParameterInfo& p, double value) { return p.logarithmic ? std::log10(value) : value; }
double FromSearch(const FitParameterInfo& p, double u) { return p.logarithmic ? std::pow(10.0, u) : u; }
double LowerU(const FitParameterInfo& p) { return ToSearch(p, p.minimum); }
double UpperU(const FitParameterInfo& p) { return ToSearch(p, p.maximum); }

struct Problem {
    const GalaxyData* galaxy;
    MassModel model;
    Prediction prediction;
    std::vector<const FitParameterInfo*> free;
    const std::atomic<bool>* cancel;
    alglib::minlmstate* state = nullptr;

    MassModel At(const double* u) const
    {
        MassModel m = model;
        for (std::size_t k = 0; k < free.size(); ++k)
            SetValue(m, free[k]->parameter, FromSearch(*free[k], u[k]));
        return m;
    }

    void Residuals(const MassModel& m, double* out) const
    {
        std::size_t i = 0;
        for (const RotationPoint& p : galaxy->points) {
            const double baryons = BaryonsSquared(p, m.upsilonDisk, m.upsilonBulge);
            const double v2 = prediction == Prediction::Mond
                                  ? MondSquared(baryons, p.radius, m.interpolation, m.a0)
                                  : std::max(0.0, baryons + HaloVelocitySquared(m.halo, p.radius));
            out[i++] = (p.velocity - std::sqrt(v2)) / p.error;
        }
    }

    double Chi2At(const double* u) const { return Chi2(*galaxy, At(u), prediction); }

    bool Cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

void ResidualsCallback(const alglib::real_1d_array& x, alglib::real_1d_array& f, void* context)
{
    Problem& problem = *static_cast<Problem*>(context);
    if (problem.Cancelled())
        alglib::minlmrequesttermination(*problem.state);
    problem.Residuals(problem.At(x.getcontent()), f.getcontent());
}

// The Levenberg–Marquardt optimum reached from u.
std::vector<double> Minimise(Problem& problem, std::vector<double> u)
{
    const auto n = static_cast<alglib::ae_int_t>(u.size());
    std::vector<double> lower, upper;
    for (const FitParameterInfo* p : problem.free) {
        lower.push_back(LowerU(*p));
        upper.push_back(UpperU(*p));
    }
    alglib::real_1d_array x, bl, bu;
    x.setcontent(n, u.data());
    bl.setcontent(n, lower.data());
    bu.setcontent(n, upper.data());
    try {
        alglib::minlmstate state;
        alglib::minlmreport report;
        problem.state = &state;
        alglib::minlmcreatev(n, static_cast<alglib::ae_int_t>(problem.galaxy->points.size()), x,
                             DifferenceStep, state);
        alglib::minlmsetbc(state, bl, bu);
        alglib::minlmsetcond(state, 1e-10, MaxIterations);
        alglib::minlmoptimize(state, ResidualsCallback, nullptr, &problem);
        alglib::minlmresults(state, x, report);
        problem.state = nullptr;
        if (report.terminationtype > 0 || report.terminationtype == 8)
            return {x.getcontent(), x.getcontent() + n};
    } catch (const alglib::ap_error&) {
        problem.state = nullptr;
    }
    return u;  // the optimiser gave up: the start stays a candidate
}

// Every place of the grid over the free variables, best χ² first.
std::vector<std::vector<double>> GridStarts(const Problem& problem)
{
    const std::size_t n = problem.free.size();
    const int steps = std::min(MaxGridSteps, static_cast<int>(std::pow(GridPlaces, 1.0 / n)));
    std::size_t places = 1;
    for (std::size_t k = 0; k < n; ++k)
        places *= static_cast<std::size_t>(steps);
    std::vector<std::pair<double, std::vector<double>>> scanned;
    std::vector<double> u(n);
    for (std::size_t index = 0; index < places && !problem.Cancelled(); ++index) {
        std::size_t rest = index;
        for (std::size_t k = 0; k < n; ++k) {
            const int step = static_cast<int>(rest % static_cast<std::size_t>(steps));
            rest /= static_cast<std::size_t>(steps);
            const double lo = LowerU(*problem.free[k]);
            const double hi = UpperU(*problem.free[k]);
            // Cell centres: no start sits on a bound.
            u[k] = lo + (hi - lo) * (step + 0.5) / steps;
        }
        const double chi2 = problem.Chi2At(u.data());
        if (std::isfinite(chi2))
            scanned.emplace_back(chi2, u);
    }
    std::sort(scanned.begin(), scanned.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<double>> starts;
    for (auto& [chi2, place] : scanned) {
        if (starts.size() == LocalRuns)
            break;
        starts.push_back(std::move(place));
    }
    return starts;
}

// 1σ of each free parameter from (JᵀJ)⁻¹ of the residuals in u, carried to the value's unit.
std::vector<double> Errors(const Problem& problem, const std::vector<double>& u)
{
    const std::size_t n = u.size();
    const std::size_t m = problem.galaxy->points.size();
    std::vector<double> jacobian(m * n), plus(m), minus(m);
    for (std::size_t k = 0; k < n; ++k) {
        const FitParameterInfo& p = *problem.free[k];
        std::vector<double> up = u, down = u;
        up[k] = std::min(u[k] + JacobianStep, UpperU(p));
        down[k] = std::max(u[k] - JacobianStep, LowerU(p));
        problem.Residuals(problem.At(up.data()), plus.data());
        problem.Residuals(problem.At(down.data()), minus.data());
        for (std::size_t i = 0; i < m; ++i)
            jacobian[i * n + k] = (plus[i] - minus[i]) / (up[k] - down[k]);
    }
    alglib::real_2d_array normal;
    normal.setlength(static_cast<alglib::ae_int_t>(n), static_cast<alglib::ae_int_t>(n));
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = 0; b < n; ++b) {
            double sum = 0;
            for (std::size_t i = 0; i < m; ++i)
                sum += jacobian[i * n + a] * jacobian[i * n + b];
            normal[a][b] = sum;
        }
    }
    std::vector<double> errors(n, NaN);
    try {
        alglib::ae_int_t info = 0;
        alglib::matinvreport report;
        alglib::rmatrixinverse(normal, info, report);
        if (info <= 0 || report.r1 < 1e-14)
            return errors;
    } catch (const alglib::ap_error&) {
        return errors;
    }
    for (std::size_t k = 0; k < n; ++k) {
        const FitParameterInfo& p = *problem.free[k];
        const double variance = normal[k][k];
        if (!(variance >= 0))
            continue;
        const double sigma = std::sqrt(variance);
        errors[k] = p.logarithmic ? FromSearch(p, u[k]) * std::log(10.0) * sigma : sigma;
    }
    return errors;
}

FitResult Fit(const GalaxyData& galaxy, const MassModel& start, Prediction prediction,
              std::vector<FitParameter> free, const FitOptions& options)
{
    Problem problem{&galaxy, start, prediction, {}, options.cancel};
    for (const FitParameter p : free)
        problem.free.push_back(&Info(p));

    FitResult result;
    result.free = free;
    result.points = static_cast<int>(galaxy.points.size());
    result.dof = result.points - static_cast<int>(free.size());

    std::vector<double> best;
    double bestChi2 = INFINITY;
    if (free.empty()) {
        bestChi2 = Chi2(galaxy, start, prediction);
    } else {
        for (const std::vector<double>& place : GridStarts(problem)) {
            if (problem.Cancelled())
                break;
            const std::vector<double> optimum = Minimise(problem, place);
            const double chi2 = problem.Chi2At(optimum.data());
            if (chi2 < bestChi2 || best.empty()) {
                bestChi2 = chi2;
                best = optimum;
            }
        }
        if (best.empty()) {  // cancelled before the first place was scanned
            for (const FitParameterInfo* p : problem.free)
                best.push_back(std::clamp(ToSearch(*p, ValueOf(start, p->parameter)), LowerU(*p), UpperU(*p)));
            bestChi2 = problem.Chi2At(best.data());
        }
    }
    result.cancelled = problem.Cancelled();
    result.model = problem.At(best.data());
    result.chi2 = bestChi2;
    result.reducedChi2 = result.dof > 0 ? bestChi2 / result.dof : NaN;
    result.errors = free.empty() ? std::vector<double>{} : Errors(problem, best);
    for (std::size_t k = 0; k < best.size(); ++k) {
        const FitParameterInfo& p = *problem.free[k];
        const double margin = AtBoundShare * (UpperU(p) - LowerU(p));
        if (best[k] <= LowerU(p) + margin || best[k] >= UpperU(p) - margin)
            result.atBound.push_back(p.parameter);
    }
    return result;
}

std::vector<FitParameter> Upsilons(const GalaxyData& galaxy)
{
    if (galaxy.HasBulge())
        return {FitParameter::UpsilonDisk, FitParameter::UpsilonBulge};
    return {FitParameter::UpsilonDisk};
}

}  // namespace

std::span<const FitParameterInfo> FitParameters() { return Table; }

const FitParameterInfo& Info(FitParameter parameter)
{
    return Table[static_cast<std::size_t>(parameter)];
}

double ValueOf(const MassModel& m, FitParameter parameter)
{
    switch (parameter) {
    case FitParameter::UpsilonDisk: return m.upsilonDisk;
    case FitParameter::UpsilonBulge: return m.upsilonBulge;
    case FitParameter::HaloDensity: return m.halo.density;
    case FitParameter::HaloScale: return m.halo.scale;
    case FitParameter::EinastoAlpha: return m.halo.alpha;
    case FitParameter::A0: return m.a0;
    }
    return NaN;
}

void SetValue(MassModel& m, FitParameter parameter, double value)
{
    switch (parameter) {
    case FitParameter::UpsilonDisk: m.upsilonDisk = value; break;
    case FitParameter::UpsilonBulge: m.upsilonBulge = value; break;
    case FitParameter::HaloDensity: m.halo.density = value; break;
    case FitParameter::HaloScale: m.halo.scale = value; break;
    case FitParameter::EinastoAlpha: m.halo.alpha = value; break;
    case FitParameter::A0: m.a0 = value; break;
    }
}

FitResult FitDarkMatter(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options)
{
    std::vector<FitParameter> free = Upsilons(galaxy);
    if (start.halo.kind != HaloKind::None) {
        free.push_back(FitParameter::HaloDensity);
        free.push_back(FitParameter::HaloScale);
        if (options.freeAlpha && Info(start.halo.kind).hasAlpha)
            free.push_back(FitParameter::EinastoAlpha);
    }
    return Fit(galaxy, start, Prediction::DarkMatter, free, options);
}

FitResult FitMond(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options)
{
    std::vector<FitParameter> free = Upsilons(galaxy);
    if (options.freeA0)
        free.push_back(FitParameter::A0);
    return Fit(galaxy, start, Prediction::Mond, free, options);
}
