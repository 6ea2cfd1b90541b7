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

// The grid scanned for starts: at most MaxGridSteps steps a variable, about GridPlaces places.
constexpr int MaxGridSteps = 24;
constexpr double GridPlaces = 8000;
// Local runs start from the bottoms of at most this many of the grid's basins, lowest first (see
// Starts). The lowest places alone tend to lie side by side in one valley and miss a deeper one.
constexpr std::size_t MaxBasinStarts = 8;
// Every start is explored with a loose stop; the runs that end near the best are polished.
constexpr double ExploreStep = 1e-5;
constexpr int ExploreIterations = 60;
constexpr double PolishStep = 1e-10;
constexpr int PolishIterations = 400;
constexpr double PolishShare = 1.02;  // explored χ² within this factor of the best is polished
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

    // The halo's V² at every point; none is needed for MOND.
    void HaloSquared(const MassModel& m, std::vector<double>& out) const
    {
        out.resize(galaxy->points.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = prediction == Prediction::Mond ? 0 : HaloVelocitySquared(m.halo, galaxy->points[i].radius);
    }

    void Residuals(const MassModel& m, const std::vector<double>& halo, double* out) const
    {
        for (std::size_t i = 0; i < halo.size(); ++i) {
            const RotationPoint& p = galaxy->points[i];
            out[i] = ResidualOf(p, PredictedVelocity(p, m, prediction, halo[i]));
        }
    }

    void Residuals(const MassModel& m, double* out) const
    {
        std::vector<double> halo;
        HaloSquared(m, halo);
        Residuals(m, halo, out);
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

// Bounded Levenberg–Marquardt runs of one problem. ALGLIB's state is made once and restarted
// for each run: making it costs more than a short run.
class Minimiser {
public:
    explicit Minimiser(Problem& problem) : problem_(problem)
    {
        const auto n = static_cast<alglib::ae_int_t>(problem.free.size());
        std::vector<double> lower, upper;
        for (const FitParameterInfo* p : problem.free) {
            lower.push_back(LowerU(*p));
            upper.push_back(UpperU(*p));
        }
        alglib::real_1d_array x, bl, bu;
        x.setcontent(n, lower.data());
        bl.setcontent(n, lower.data());
        bu.setcontent(n, upper.data());
        alglib::minlmcreatev(n, static_cast<alglib::ae_int_t>(problem.galaxy->points.size()), x, DifferenceStep,
                             state_);
        alglib::minlmsetbc(state_, bl, bu);
        problem_.state = &state_;
    }
    ~Minimiser() { problem_.state = nullptr; }
    Minimiser(const Minimiser&) = delete;
    Minimiser& operator=(const Minimiser&) = delete;

    // The optimum reached from u, stopped when a step moves less than `step`.
    std::vector<double> From(const std::vector<double>& u, double step, int iterations)
    {
        const auto n = static_cast<alglib::ae_int_t>(u.size());
        alglib::real_1d_array x;
        x.setcontent(n, u.data());
        try {
            alglib::minlmreport report;
            alglib::minlmsetcond(state_, step, iterations);
            alglib::minlmrestartfrom(state_, x);
            alglib::minlmoptimize(state_, ResidualsCallback, nullptr, &problem_);
            alglib::minlmresults(state_, x, report);
            if (report.terminationtype > 0 || report.terminationtype == 8)
                return {x.getcontent(), x.getcontent() + n};
        } catch (const alglib::ap_error&) {
        }
        return u;  // the optimiser gave up: the start stays a candidate
    }

private:
    Problem& problem_;
    alglib::minlmstate state_;
};

// χ² over a grid of the free variables' ranges, bounds included: optima often lie on a bound
// (Υ at its least, the densest halo). Place (i0, i1, …) has the index i0 + s·i1 + ….
struct Grid {
    std::size_t dimensions;
    std::size_t steps;
    std::vector<double> chi2;  // +∞ where the model gives none, NaN where not scanned (cancelled)
};

void GridPlace(const Problem& problem, const Grid& grid, std::size_t index, std::vector<double>& u)
{
    u.resize(grid.dimensions);
    for (std::size_t k = 0; k < u.size(); ++k, index /= grid.steps) {
        const double lo = LowerU(*problem.free[k]);
        const double hi = UpperU(*problem.free[k]);
        u[k] = lo + (hi - lo) * static_cast<double>(index % grid.steps) / static_cast<double>(grid.steps - 1);
    }
}

Grid Scan(const Problem& problem)
{
    const std::size_t n = problem.free.size();
    const auto steps = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::pow(GridPlaces, 1.0 / static_cast<double>(n))), 2, MaxGridSteps));
    std::size_t places = 1;
    for (std::size_t k = 0; k < n; ++k)
        places *= steps;
    Grid grid{n, steps, std::vector<double>(places, NaN)};
    // The halo's V² (for Einasto an incomplete gamma function a point) is the costly part and
    // depends only on the halo's variables, which follow the Υ's in the index: it is computed
    // once for every run of places that differ in the Υ's alone.
    std::size_t upsilonPlaces = 1;
    for (const FitParameterInfo* p : problem.free) {
        if (p->parameter != FitParameter::UpsilonDisk && p->parameter != FitParameter::UpsilonBulge)
            break;
        upsilonPlaces *= steps;
    }
    std::vector<double> u, halo, residuals(problem.galaxy->points.size());
    for (std::size_t index = 0; index < places && !problem.Cancelled(); ++index) {
        GridPlace(problem, grid, index, u);
        const MassModel m = problem.At(u.data());
        if (index % upsilonPlaces == 0)
            problem.HaloSquared(m, halo);
        problem.Residuals(m, halo, residuals.data());
        double chi2 = 0;
        for (const double r : residuals)
            chi2 += r * r;
        grid.chi2[index] = std::isfinite(chi2) ? chi2 : INFINITY;
    }
    return grid;
}

// No neighbour of the cell, diagonals included, has a lower χ².
bool IsBasinBottom(const Grid& grid, std::size_t index)
{
    std::size_t neighbours = 1;
    for (std::size_t k = 0; k < grid.dimensions; ++k)
        neighbours *= 3;
    for (std::size_t offset = 0; offset < neighbours; ++offset) {
        std::size_t neighbour = 0;
        bool inside = true;
        for (std::size_t k = 0, digits = offset, cells = index, stride = 1; k < grid.dimensions;
             ++k, digits /= 3, cells /= grid.steps, stride *= grid.steps) {
            const std::size_t cell = cells % grid.steps;
            const std::size_t moved = cell + digits % 3;  // one more than the neighbour's cell
            inside = inside && moved >= 1 && moved <= grid.steps;
            neighbour += (moved - 1) * stride;
        }
        if (inside && grid.chi2[neighbour] < grid.chi2[index])
            return false;
    }
    return true;
}

// The places the local runs start from: the lowest basins of the grid, lowest first, then the
// lowest place on each bound and in each half of every variable's range that is not among them
// (an optimum on a bound, such as Υ at its least, often lies in a narrow valley of the other
// variables that the grid's basins miss). A place on a bound also starts a run half a step
// inside: where χ² has a kink near the bound (MOND, as a point's V_bar² changes sign) a run from
// the bound stays there and misses a minimum just inside.
std::vector<std::vector<double>> Starts(const Problem& problem, const Grid& grid)
{
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < grid.chi2.size(); ++index) {
        if (std::isfinite(grid.chi2[index]))
            order.push_back(index);
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return grid.chi2[a] < grid.chi2[b]; });
    std::vector<std::size_t> chosen;
    for (const std::size_t index : order) {
        if (chosen.size() == MaxBasinStarts)
            break;
        if (IsBasinBottom(grid, index))
            chosen.push_back(index);
    }
    const std::size_t last = grid.steps - 1;
    const std::pair<std::size_t, std::size_t> regions[] = {{0, 0}, {last, last}, {0, last / 2}, {last / 2 + 1, last}};
    for (std::size_t k = 0, stride = 1; k < grid.dimensions; ++k, stride *= grid.steps) {
        for (const auto& region : regions) {
            // A pair, not a structured binding: the web build's clang cannot capture those.
            const auto best = std::find_if(order.begin(), order.end(), [&](std::size_t index) {
                const std::size_t cell = index / stride % grid.steps;
                return cell >= region.first && cell <= region.second;
            });
            if (best != order.end() && std::find(chosen.begin(), chosen.end(), *best) == chosen.end())
                chosen.push_back(*best);
        }
    }
    std::vector<std::vector<double>> starts;
    for (const std::size_t index : chosen) {
        std::vector<double> u;
        GridPlace(problem, grid, index, u);
        std::vector<double> inside = u;
        for (std::size_t k = 0; k < u.size(); ++k) {
            const double lo = LowerU(*problem.free[k]), hi = UpperU(*problem.free[k]);
            const double halfStep = (hi - lo) / static_cast<double>(2 * (grid.steps - 1));
            inside[k] = u[k] == lo ? lo + halfStep : u[k] == hi ? hi - halfStep : u[k];
        }
        const bool onBound = inside != u;
        starts.push_back(std::move(u));
        if (onBound)
            starts.push_back(std::move(inside));
    }
    return starts;
}

// 1σ of each free parameter from (JᵀJ)⁻¹ of the residuals in the searched variables: in its
// own unit where fitted linearly, in dex where in log10. Parameters at a bound are held there
// (left out of the covariance) and get none.
std::vector<double> Errors(const Problem& problem, const std::vector<double>& u, const std::vector<bool>& held)
{
    std::vector<std::size_t> varied;
    for (std::size_t k = 0; k < u.size(); ++k) {
        if (!held[k])
            varied.push_back(k);
    }
    const std::size_t n = varied.size();
    const std::size_t m = problem.galaxy->points.size();
    std::vector<double> errors(u.size(), NaN);
    if (n == 0)
        return errors;
    std::vector<double> jacobian(m * n), plus(m), minus(m);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = varied[j];
        const FitParameterInfo& p = *problem.free[k];
        std::vector<double> up = u, down = u;
        up[k] = std::min(u[k] + JacobianStep, UpperU(p));
        down[k] = std::max(u[k] - JacobianStep, LowerU(p));
        problem.Residuals(problem.At(up.data()), plus.data());
        problem.Residuals(problem.At(down.data()), minus.data());
        for (std::size_t i = 0; i < m; ++i)
            jacobian[i * n + j] = (plus[i] - minus[i]) / (up[k] - down[k]);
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
    try {
        alglib::ae_int_t info = 0;
        alglib::matinvreport report;
        alglib::rmatrixinverse(normal, info, report);
        if (info <= 0 || report.r1 < 1e-14)
            return errors;
    } catch (const alglib::ap_error&) {
        return errors;
    }
    for (std::size_t j = 0; j < n; ++j) {
        const double variance = normal[j][j];
        if (variance >= 0)
            errors[varied[j]] = std::sqrt(variance);
    }
    return errors;
}

// The lowest χ² reached from the starts: each explored with a loose stop, then those that
// ended near the best polished.
std::vector<double> Search(Problem& problem)
{
    std::vector<std::pair<double, std::vector<double>>> explored;
    Minimiser minimiser(problem);
    for (const std::vector<double>& start : Starts(problem, Scan(problem))) {
        if (problem.Cancelled())
            break;
        std::vector<double> u = minimiser.From(start, ExploreStep, ExploreIterations);
        explored.emplace_back(problem.Chi2At(u.data()), std::move(u));
    }
    if (explored.empty())
        return {};
    std::sort(explored.begin(), explored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double threshold = explored.front().first * PolishShare;
    double bestChi2 = INFINITY;
    std::vector<double> best;
    for (const auto& [chi2, u] : explored) {
        if (!best.empty() && (chi2 > threshold || problem.Cancelled()))
            break;
        std::vector<double> polished = minimiser.From(u, PolishStep, PolishIterations);
        const double polishedChi2 = problem.Chi2At(polished.data());
        if (best.empty() || polishedChi2 < bestChi2) {
            bestChi2 = polishedChi2;
            best = std::move(polished);
        }
    }
    return best;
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

    std::vector<double> best = free.empty() ? std::vector<double>{} : Search(problem);
    if (!free.empty() && best.empty()) {  // cancelled before the first place was scanned
        for (const FitParameterInfo* p : problem.free)
            best.push_back(std::clamp(ToSearch(*p, ValueOf(start, p->parameter)), LowerU(*p), UpperU(*p)));
    }
    result.cancelled = problem.Cancelled();
    result.model = problem.At(best.data());
    result.chi2 = Chi2(galaxy, result.model, prediction);
    result.chi2PerDof = result.dof > 0 ? result.chi2 / result.dof : NaN;
    std::vector<bool> held(best.size());
    for (std::size_t k = 0; k < best.size(); ++k) {
        const FitParameterInfo& p = *problem.free[k];
        const double margin = AtBoundShare * (UpperU(p) - LowerU(p));
        held[k] = best[k] <= LowerU(p) + margin || best[k] >= UpperU(p) - margin;
        if (held[k])
            result.atBound.push_back(p.parameter);
    }
    result.errors = Errors(problem, best, held);
    return result;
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

QuotedError QuoteError(const FitResult& fit, std::size_t k)
{
    const FitParameter parameter = fit.free[k];
    const double sigma = fit.errors[k];
    if (std::find(fit.atBound.begin(), fit.atBound.end(), parameter) != fit.atBound.end())
        return {QuotedError::Form::AtBound, NaN, 0};
    if (!std::isfinite(sigma))
        return {QuotedError::Form::Undetermined, NaN, 0};
    if (Info(parameter).logarithmic) {
        const double factor = std::pow(10.0, sigma);
        return {QuotedError::Form::Factor, factor, factor < 2 ? 3 : 2};
    }
    return {QuotedError::Form::PlusMinus, sigma, 2};
}

bool Uses(const GalaxyData& galaxy, const MassModel& model, Prediction prediction, FitParameter parameter)
{
    const bool halo = prediction == Prediction::DarkMatter && model.halo.kind != HaloKind::None;
    switch (parameter) {
    case FitParameter::UpsilonDisk: return true;
    case FitParameter::UpsilonBulge: return galaxy.HasBulge();
    case FitParameter::HaloDensity:
    case FitParameter::HaloScale: return halo;
    case FitParameter::EinastoAlpha: return halo && Info(model.halo.kind).hasAlpha;
    case FitParameter::A0: return prediction == Prediction::Mond;
    }
    return false;
}

std::vector<FitParameter> FreeParameters(const GalaxyData& galaxy, const MassModel& model, Prediction prediction,
                                         const FitOptions& options)
{
    std::vector<FitParameter> free;
    for (const FitParameterInfo& p : Table) {
        const bool chosen = p.parameter == FitParameter::EinastoAlpha ? options.freeAlpha
                            : p.parameter == FitParameter::A0         ? options.freeA0
                                                                      : true;
        if (chosen && Uses(galaxy, model, prediction, p.parameter))
            free.push_back(p.parameter);
    }
    return free;
}

FitResult FitDarkMatter(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options)
{
    return Fit(galaxy, start, Prediction::DarkMatter,
               FreeParameters(galaxy, start, Prediction::DarkMatter, options), options);
}

FitResult FitMond(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options)
{
    return Fit(galaxy, start, Prediction::Mond, FreeParameters(galaxy, start, Prediction::Mond, options), options);
}
