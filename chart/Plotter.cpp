// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plotter.h"

#include "CurveKernel.h"
#include "Domain.h"
#include "Gas.h"
#include "MassModel.h"
#include "Mond.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

CurveSamples MakeCurve(std::string_view name, Pen pen, int first)
{
    CurveSamples curve{name, pen, first, {}};
    curve.values.reserve(ChartGeometry::LastSample - first + 1);
    return curve;
}

std::vector<CurveSamples> VelocityCurves(const ModelState& s, bool showComponents, bool mond)
{
    const bool disk = DiskDefined(s);
    const bool halo = HaloDefined(s);
    CurveSamples diskCurve = MakeCurve("disk", {1, Red}, 1);
    CurveSamples haloCurve = MakeCurve("halo", {1, Blue}, 1);
    CurveSamples gasCurve = MakeCurve("gas", {1, Teal}, 1);
    CurveSamples totalCurve = MakeCurve("total", {2, Black}, 1);
    CurveSamples mondCurve = MakeCurve("mond", {2, Green}, 1);
    std::array<long double, ChartGeometry::LastSample> radii;
    for (int i = 1; i <= ChartGeometry::LastSample; ++i)
        radii[i - 1] = ChartGeometry::SampleRadius(i);
    // The disk velocity and the halo mass are evaluated once per column for all curves.
    std::array<long double, ChartGeometry::LastSample> diskVelocities{};
    if (disk)
        DiskVelocities(s, radii, diskVelocities);
    const bool haloMass = halo && (showComponents || disk);
    for (int i = 1; i <= ChartGeometry::LastSample; ++i) {
        const long double r = radii[i - 1];
        const long double vd = diskVelocities[i - 1];
        const long double mh = haloMass ? HaloMassWithin(s, r) : 0;
        const long double gasSquare = s.Gas ? s.Gas->SignedSquare(r) : 0;
        if (disk && showComponents)
            diskCurve.values.push_back(vd);
        if (halo && showComponents)
            haloCurve.values.push_back(HaloVelocityFromMass(r, mh));
        if (s.Gas && showComponents)
            gasCurve.values.push_back(s.Gas->Velocity(r));
        if (disk && halo)
            totalCurve.values.push_back(TotalVelocityFromMasses(r, vd, mh, gasSquare * r / constants::G));
        if (disk && mond)
            mondCurve.values.push_back(MondVelocityFromDisk(r, vd, gasSquare));
    }
    std::vector<CurveSamples> curves;
    for (CurveSamples* curve : {&diskCurve, &haloCurve, &gasCurve, &totalCurve, &mondCurve}) {
        if (!curve->values.empty())
            curves.push_back(std::move(*curve));
    }
    return curves;
}

std::vector<CurveSamples> MassCurves(const ModelState& s)
{
    const bool disk = DiskDefined(s);
    const bool halo = HaloDefined(s);
    std::vector<CurveSamples> curves;
    const auto add = [&](std::string_view name, std::uint32_t rgb, int first, auto mass) {
        CurveSamples curve = MakeCurve(name, {2, rgb}, first);
        for (int i = first; i <= ChartGeometry::LastSample; ++i)
            curve.values.push_back(mass(ChartGeometry::SampleRadius(i)));
        curves.push_back(std::move(curve));
    };
    if (disk)
        add("disk", Red, 1, [&](long double r) { return DiskMassWithin(s, r); });
    // The halo mass curve has no sample at column 1.
    if (halo)
        add("halo", Blue, 2, [&](long double r) { return HaloMassWithin(s, r); });
    if (s.Gas)
        add("gas", Teal, 1, [&](long double r) { return s.Gas->MassWithin(r); });
    if (disk && halo)
        add("total", Black, 1, [&](long double r) { return TotalMassWithin(s, r); });
    return curves;
}

}  // namespace

ChartGeometry ChartFor(const GalaxyProfile& galaxy, CurveMode mode)
{
    return {mode == CurveMode::Velocity ? galaxy.velocityChart : MassChartScale};
}

std::vector<CurveSamples> SampleCurves(const ModelState& s, CurveMode mode, bool showComponents,
                                       bool mond)
{
    return mode == CurveMode::Velocity ? VelocityCurves(s, showComponents, mond) : MassCurves(s);
}

namespace {

constexpr int Columns = ChartGeometry::LastSample;
using ColumnValues = std::array<double, Columns>;

// Rows of the double-precision estimates.
//
// A row is 474 − Round(p) with p = value × plotScale computed by the extended-precision model
// (p_ref). The shapes of CurveKernel give an estimate p_d with |p_d − p_ref| ≤ B(p_d, y, κ);
// where p_d lies farther than B from every half, p_ref rounds to the same integer, and
// otherwise the column is computed again by the extended-precision model. The bound:
//
// - One double operation (+ − × ÷ √, fused multiply-add, conversion of r and aD) errs by at
//   most u = 2^-53 relative, one extended one by 2^-64; exp, ln and arctan of CurveKernel err
//   by at most 4u (reduced arguments, series remainders below 1e-17), the extended library
//   functions by far less.
// - Disk: both models form A = I0·K0 and B = I1·K1 from Chebyshev sums of at most 30 terms
//   with |t/2| ≤ 1 whose leading terms dominate, the extended one through double I and K as
//   ALGLIB does. Each of A and B carries at most δ = 30u relative error in either model, so
//   the term T = A − B errs by at most δ·(A + B) ≤ 2δA in each, and A/T ≤ 2 + 2y² for every
//   y > 0 (A/T grows like 2y²; compare-rows checks it on a dense grid up to y = 700).
//   Between the two models the term differs by at most 4δ(2 + 2y²) relative, the velocity
//   √(c·y²·T) by half of that plus a few u: 1.4e-14·(1 + y²) + 1e-15. Above y = 700 the
//   extended model's K0 and K1 are subnormal and lose digits: those columns always take it.
// - Halo and disk mass: x − arctan x, ln(1 + x) − x/(1 + x) and 1 − e^(−z)(1 + z) by series
//   below 0.3 (0.5), else directly with a cancellation of at most a factor 35: under 35 × 8u
//   = 3.2e-14 relative.
// - A velocity from masses (√(vd² + G·Mh/r)) or a sum of masses errs relatively by at most the
//   largest error of its parts plus 3u; the scale adds u.
// - The gas enters as the extended model's own V·|V| (or V·|V|·r/G) rounded to double, u
//   relative. Its sign may be negative, so a sum S with it errs by the parts' relative error
//   times Σ|parts| = κ·|S|: the relative part of the bound grows by the factor κ ≥ 1.
//
// So |p_d − p_ref| ≤ κ·p·(4e-14 + 1.4e-14·y²), and B = κ·p·(1e-12 + 5e-14·y²) + 1e-12 is a
// margin of more than 3 over it everywhere; the exactness check (compare-rows) measures the
// largest ratio |p_d − p_ref|/B that occurs.
constexpr double BoundBase = 1e-12;
constexpr double BoundPerY2 = 5e-14;
constexpr double BoundAbsolute = 1e-12;
constexpr double LargestDiskArgument = 700;

// The row of an estimate p, or none where its rounding is not certain.
std::optional<std::int32_t> CertainRow(double p, double y, double condition = 1)
{
    constexpr double Limit = 1e9;
    if (!(std::fabs(p) < Limit) || !(y <= LargestDiskArgument))
        return std::nullopt;
    constexpr double Shifter = 0x1.8p52;
    const double nearest = (p + Shifter) - Shifter;
    // Written so that a bound of NaN (an infinite condition) is never certain.
    if (!(0.5 - std::fabs(p - nearest) > EstimateBound(p, y, condition)))
        return std::nullopt;
    return static_cast<std::int32_t>(ChartGeometry::ZeroRow - static_cast<std::int64_t>(nearest));
}

// Σ|parts| / |Σ parts| of a sum whose only part of either sign is `signedPart`: infinite for
// a sum of 0 from parts that are not, which no estimate survives.
double Condition(double positive, double signedPart)
{
    const double magnitude = positive + std::fabs(signedPart);
    return magnitude == 0 ? 1 : magnitude / std::fabs(positive + signedPart);
}

// The shapes of the last parameters, per thread: a step of ScrollBar1 or ScrollBar3 only
// multiplies them again.
struct ShapeCache {
    ColumnValues radius{};
    std::optional<long double> diskScale;  // of diskVelocitySquared and diskArgument
    ColumnValues diskVelocitySquared{};
    ColumnValues diskArgument{};
    std::optional<std::pair<long double, HaloProfile>> halo;  // aH and profile of haloMass
    ColumnValues haloMass{};
    std::optional<long double> diskMassScale;
    ColumnValues diskMass{};

    ShapeCache()
    {
        for (int i = 1; i <= Columns; ++i)
            radius[i - 1] = static_cast<double>(ChartGeometry::SampleRadius(i));
    }

    const kernel::Shapes& shapes = kernel::ActiveShapes();

    void DiskVelocity(long double aD)
    {
        if (diskScale != aD) {
            shapes.diskVelocitySquared(radius.data(), Columns, static_cast<double>(aD),
                                       diskVelocitySquared.data(), diskArgument.data());
            diskScale = aD;
        }
    }
    void Halo(long double aH, HaloProfile profile)
    {
        if (halo != std::pair(aH, profile)) {
            shapes.haloMass(radius.data(), Columns, static_cast<double>(aH), profile, haloMass.data());
            halo = std::pair(aH, profile);
        }
    }
    void DiskMass(long double aD)
    {
        if (diskMassScale != aD) {
            shapes.diskMass(radius.data(), Columns, static_cast<double>(aD), diskMass.data());
            diskMassScale = aD;
        }
    }
};

ShapeCache& Shapes()
{
    thread_local ShapeCache cache;
    return cache;
}

Curve MakeRows(std::string_view name, Pen pen, int first)
{
    Curve curve{name, pen, first, {}};
    curve.rows.reserve(Columns - first + 1);
    return curve;
}

std::vector<Curve> VelocityRows(const ModelState& s, const ChartGeometry& chart, bool showComponents, bool mond)
{
    const bool disk = DiskDefined(s);
    const bool halo = HaloDefined(s);
    const double scale = static_cast<double>(chart.scale.plotScale);
    ShapeCache& cache = Shapes();
    const bool haloMass = halo && s.HaloDensity != 0 && (showComponents || disk);
    if (disk)
        cache.DiskVelocity(s.DiskScale);
    if (haloMass)
        cache.Halo(s.HaloScale, s.Halo);
    const double sigma0 = static_cast<double>(s.Sigma0);
    const double rho0G = static_cast<double>(s.HaloDensity) * static_cast<double>(constants::G);

    Curve diskCurve = MakeRows("disk", {1, Red}, 1);
    Curve haloCurve = MakeRows("halo", {1, Blue}, 1);
    Curve gasCurve = MakeRows("gas", {1, Teal}, 1);
    Curve totalCurve = MakeRows("total", {2, Black}, 1);
    for (int i = 1; i <= Columns; ++i) {
        const int k = i - 1;
        const double y = disk ? cache.diskArgument[k] : 0;
        const double vd2 = disk ? sigma0 * cache.diskVelocitySquared[k] : 0;
        const double vh2 = haloMass ? rho0G * cache.haloMass[k] / cache.radius[k] : 0;
        // The extended-precision model of this column, only where an estimate is uncertain.
        std::optional<long double> exactDisk;
        std::optional<long double> exactHalo;
        const long double r = ChartGeometry::SampleRadius(i);
        const auto diskVelocity = [&] {
            if (!exactDisk)
                exactDisk = DiskVelocity(s, r);
            return *exactDisk;
        };
        const auto haloMassAt = [&] {
            if (!exactHalo)
                exactHalo = haloMass ? HaloMassWithin(s, r) : 0;
            return *exactHalo;
        };
        if (disk && showComponents) {
            const std::optional<std::int32_t> row = CertainRow(std::sqrt(vd2) * scale, y);
            diskCurve.rows.push_back(row ? *row : chart.PlotRow(diskVelocity()));
        }
        if (halo && showComponents) {
            const std::optional<std::int32_t> row = CertainRow(std::sqrt(vh2) * scale, 0);
            haloCurve.rows.push_back(row ? *row : chart.PlotRow(HaloVelocityFromMass(r, haloMassAt())));
        }
        if (s.Gas && showComponents)
            gasCurve.rows.push_back(chart.PlotRow(s.Gas->Velocity(r)));
        if (disk && halo) {
            const long double gasSquare = s.Gas ? s.Gas->SignedSquare(r) : 0;
            // A negative sum gives NaN, which is never certain; the model's velocity there is 0.
            const double gas = static_cast<double>(gasSquare);
            const std::optional<std::int32_t> row =
                CertainRow(std::sqrt(vd2 + vh2 + gas) * scale, y, Condition(vd2 + vh2, gas));
            totalCurve.rows.push_back(
                row ? *row
                    : chart.PlotRow(TotalVelocityFromMasses(r, diskVelocity(), haloMassAt(), gasSquare * r / constants::G)));
        }
    }
    std::vector<Curve> curves;
    for (Curve* curve : {&diskCurve, &haloCurve, &gasCurve, &totalCurve}) {
        if (!curve->rows.empty())
            curves.push_back(std::move(*curve));
    }
    if (disk && mond) {
        // The comparison stays on the extended-precision model throughout.
        std::array<long double, Columns> radii;
        std::array<long double, Columns> diskVelocities;
        for (int i = 1; i <= Columns; ++i)
            radii[i - 1] = ChartGeometry::SampleRadius(i);
        DiskVelocities(s, radii, diskVelocities);
        Curve curve = MakeRows("mond", {2, Green}, 1);
        for (int k = 0; k < Columns; ++k) {
            const long double gasSquare = s.Gas ? s.Gas->SignedSquare(radii[k]) : 0;
            curve.rows.push_back(chart.PlotRow(MondVelocityFromDisk(radii[k], diskVelocities[k], gasSquare)));
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<Curve> MassRows(const ModelState& s, const ChartGeometry& chart)
{
    const bool disk = DiskDefined(s);
    const bool halo = HaloDefined(s);
    const bool haloMass = halo && s.HaloDensity != 0;
    ShapeCache& cache = Shapes();
    if (disk)
        cache.DiskMass(s.DiskScale);
    if (haloMass)
        cache.Halo(s.HaloScale, s.Halo);
    const double sigma0 = static_cast<double>(s.Sigma0);
    const double rho0 = static_cast<double>(s.HaloDensity);
    const double scale = static_cast<double>(chart.scale.plotScale);
    const auto diskMass = [&](int i) { return sigma0 * cache.diskMass[i - 1]; };
    const auto haloMassAt = [&](int i) { return haloMass ? rho0 * cache.haloMass[i - 1] : 0; };
    std::vector<Curve> curves;
    // estimate(i) gives the positive parts of the mass at column i and the one of either sign.
    const auto add = [&](std::string_view name, std::uint32_t rgb, int first, auto estimate, auto exact) {
        Curve curve = MakeRows(name, {2, rgb}, first);
        for (int i = first; i <= Columns; ++i) {
            const long double r = ChartGeometry::SampleRadius(i);
            const auto [positive, signedPart] = estimate(i, r);
            const std::optional<std::int32_t> row =
                CertainRow((positive + signedPart) * scale, 0, Condition(positive, signedPart));
            curve.rows.push_back(row ? *row : chart.PlotRow(exact(r)));
        }
        curves.push_back(std::move(curve));
    };
    // The gas's estimate is its extended value in double.
    const auto gasMass = [&](long double r) { return static_cast<double>(s.Gas->MassWithin(r)); };
    if (disk)
        add("disk", Red, 1, [&](int i, long double) { return std::pair(diskMass(i), 0.0); },
            [&](long double r) { return DiskMassWithin(s, r); });
    // The halo mass curve has no sample at column 1.
    if (halo)
        add("halo", Blue, 2, [&](int i, long double) { return std::pair(haloMassAt(i), 0.0); },
            [&](long double r) { return HaloMassWithin(s, r); });
    if (s.Gas)
        add("gas", Teal, 1, [&](int, long double r) { return std::pair(0.0, gasMass(r)); },
            [&](long double r) { return s.Gas->MassWithin(r); });
    if (disk && halo) {
        add("total", Black, 1,
            [&](int i, long double r) { return std::pair(diskMass(i) + haloMassAt(i), s.Gas ? gasMass(r) : 0.0); },
            [&](long double r) { return TotalMassWithin(s, r); });
    }
    return curves;
}

}  // namespace

double EstimateBound(double p, double y, double condition)
{
    return condition * std::fabs(p) * (BoundBase + BoundPerY2 * y * y) + BoundAbsolute;
}

std::vector<Curve> ExtendedPrecisionCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
                                           bool showComponents, bool mond)
{
    const ChartGeometry chart = ChartFor(galaxy, mode);
    std::vector<Curve> curves;
    for (const CurveSamples& samples : SampleCurves(s, mode, showComponents, mond)) {
        Curve curve{samples.name, samples.pen, samples.first, {}};
        curve.rows.reserve(samples.values.size());
        for (const long double value : samples.values)
            curve.rows.push_back(chart.PlotRow(value));
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<Curve> ComputeCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
                                 bool showComponents, bool mond)
{
    const ChartGeometry chart = ChartFor(galaxy, mode);
    return mode == CurveMode::Velocity ? VelocityRows(s, chart, showComponents, mond) : MassRows(s, chart);
}

void DrawCurve(const Curve& curve, PlotSurface& surface)
{
    surface.SetPen(curve.pen);
    surface.MoveTo(1, ChartGeometry::ZeroRow);
    int i = curve.first;
    for (const std::int32_t row : curve.rows)
        surface.LineTo(i++, row);
}

void DrawCurves(ModelState& s, const GalaxyProfile& galaxy, CurveMode mode, bool showComponents,
                std::string_view separator, PlotSurface& surface, BudgetDisplay& budget, bool mond)
{
    surface.Wipe();
    ComputeMassBudget(s, galaxy.radius);
    budget.SetMassTexts(MassTexts(s, separator));
    budget.SetBarWidths(BarWidths(s));
    for (const Curve& curve : ComputeCurves(s, galaxy, mode, showComponents, mond))
        DrawCurve(curve, surface);
}
