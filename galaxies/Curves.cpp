// SPDX-License-Identifier: GPL-3.0-or-later
#include "Curves.h"

#include "CurveKernel.h"
#include "Domain.h"
#include "Gas.h"
#include "MassModel.h"
#include "Mond.h"

#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

CurveSamples MakeCurve(std::string_view name, Pen pen, int first)
{
    CurveSamples curve{name, pen, first, {}};
    curve.values.reserve(ChartGeometry::LastSample - first + 1);
    return curve;
}

std::vector<CurveSamples> VelocityCurves(const ModelState& s, bool showComponents, bool mond,
                                        const ModelState* mondModel)
{
    std::array<long double, ChartGeometry::LastSample> radii;
    for (int i = 1; i <= ChartGeometry::LastSample; ++i)
        radii[i - 1] = ChartGeometry::SampleRadius(i);
    return VelocityCurvesAt(s, radii, 1, showComponents, mond, mondModel);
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

std::vector<CurveSamples> VelocityCurvesAt(const ModelState& s, std::span<const long double> radii, int first,
                                           bool showComponents, bool mond, const ModelState* mondModel)
{
    const bool disk = DiskDefined(s);
    const bool halo = HaloDefined(s);
    const auto make = [&](std::string_view name, Pen pen) {
        CurveSamples curve{name, pen, first, {}};
        curve.values.reserve(radii.size());
        return curve;
    };
    CurveSamples diskCurve = make("disk", {1, Red});
    CurveSamples haloCurve = make("halo", {1, Blue});
    CurveSamples gasCurve = make("gas", {1, Teal});
    CurveSamples totalCurve = make("total", {2, Black});
    CurveSamples mondCurve = make("mond", {2, Green});
    // The disk velocity and the halo mass are evaluated once per radius for all curves.
    std::vector<long double> diskVelocities(radii.size());
    if (disk)
        DiskVelocities(s, radii, diskVelocities);
    const bool haloMass = halo && (showComponents || disk);
    // MOND's own disk, where it has one, else the same disk.
    const ModelState& m = mondModel ? *mondModel : s;
    const bool mondDisk = mond && DiskDefined(m);
    std::vector<long double> mondDiskVelocities(radii.size());
    if (mondDisk && mondModel)
        DiskVelocities(m, radii, mondDiskVelocities);
    for (std::size_t k = 0; k < radii.size(); ++k) {
        const long double r = radii[k];
        const long double vd = diskVelocities[k];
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
        if (mondDisk)
            mondCurve.values.push_back(MondVelocityFromDisk(r, mondModel ? mondDiskVelocities[k] : vd, gasSquare));
    }
    std::vector<CurveSamples> curves;
    for (CurveSamples* curve : {&diskCurve, &haloCurve, &gasCurve, &totalCurve, &mondCurve}) {
        if (!curve->values.empty())
            curves.push_back(std::move(*curve));
    }
    return curves;
}

ChartGeometry ChartFor(const GalaxyProfile& galaxy, CurveMode mode)
{
    return {mode == CurveMode::Velocity ? galaxy.velocityChart : MassChartScale};
}

std::vector<CurveSamples> SampleCurves(const ModelState& s, CurveMode mode, bool showComponents,
                                       bool mond, const ModelState* mondModel)
{
    return mode == CurveMode::Velocity ? VelocityCurves(s, showComponents, mond, mondModel) : MassCurves(s);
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
// - A velocity from masses (√(vd² + ρ0G·(Mh/ρ0)/r), the quotient kept per scale length) or a
//   sum of masses errs relatively by at most the largest error of its parts plus 3u; the scale
//   adds u.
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
constexpr double LargestEstimate = 1e9;  // pixels
constexpr kernel::RowBound Bound{BoundBase, BoundPerY2, BoundAbsolute, LargestDiskArgument, LargestEstimate};

// The rows of a curve for the parameters they were formed from.
template <class Key>
struct RowsMemo {
    std::optional<Key> key;
    std::vector<std::int32_t> rows;

    // Gives the rows of `k` if they are the last ones kept.
    bool Recall(const Key& k, Curve& curve) const
    {
        if (key != k)
            return false;
        curve.rows = rows;
        return true;
    }
    void Keep(const Key& k, const Curve& curve)
    {
        key = k;
        rows = curve.rows;
    }
};

// The shapes of the last parameters, per thread: a step of Σ0 or ρ0 only
// multiplies them again.
struct ShapeCache {
    ColumnValues radius{};
    std::optional<long double> diskScale;  // of diskVelocitySquared and diskArgument
    ColumnValues diskVelocitySquared{};
    ColumnValues diskArgument{};
    std::optional<std::pair<long double, HaloProfile>> halo;  // aH and profile of haloMass
    ColumnValues haloMass{};
    ColumnValues haloMassPerRadius{};
    std::optional<long double> diskMassScale;
    ColumnValues diskMass{};
    // The last rows of the disk and the halo velocity curve: a step of Σ0 keeps the
    // halo's, a step of ρ0 the disk's.
    RowsMemo<std::tuple<long double, long double, double>> diskRows;  // aD, Σ0, plot scale
    RowsMemo<std::tuple<long double, HaloProfile, long double, double>> haloRows;  // aH, profile, ρ0, scale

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
            for (int k = 0; k < Columns; ++k)
                haloMassPerRadius[k] = haloMass[k] / radius[k];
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

// Stands for a part that does not enter, and for y where the bound has none.
constexpr ColumnValues Zeros{};

// The curve's rows from the estimates where certain, kernel::UncertainRow elsewhere; returns
// whether any is uncertain.
bool EstimateRows(Curve& curve, const kernel::RowTerms& terms)
{
    const std::size_t offset = static_cast<std::size_t>(curve.first - 1);
    const auto at = [&](const double* values) { return values ? values + offset : nullptr; };
    const kernel::RowTerms shifted{at(terms.a), terms.aFactor, at(terms.b), terms.bFactor, at(terms.c),
                                   at(terms.y), terms.root, terms.scale};
    curve.rows.resize(Columns - offset);
    return Shapes().shapes.rows(shifted, Bound, ChartGeometry::ZeroRow, curve.rows.size(), curve.rows.data());
}

std::vector<Curve> Present(std::initializer_list<Curve*> candidates)
{
    std::vector<Curve> curves;
    for (Curve* curve : candidates) {
        if (!curve->rows.empty())
            curves.push_back(std::move(*curve));
    }
    return curves;
}

std::vector<Curve> VelocityRows(const ModelState& s, const ChartGeometry& chart, bool showComponents, bool mond,
                                const ModelState& m)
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
    const double* diskShape = disk ? cache.diskVelocitySquared.data() : Zeros.data();
    const double* y = disk ? cache.diskArgument.data() : Zeros.data();
    const double* haloShape = haloMass ? cache.haloMassPerRadius.data() : Zeros.data();
    // The gas's estimate is its extended value in double.
    ColumnValues gas;
    if (s.Gas && disk && halo) {
        for (int i = 1; i <= Columns; ++i)
            gas[i - 1] = static_cast<double>(s.Gas->SignedSquare(ChartGeometry::SampleRadius(i)));
    }

    Curve diskCurve = MakeRows("disk", {1, Red}, 1);
    Curve haloCurve = MakeRows("halo", {1, Blue}, 1);
    Curve gasCurve = MakeRows("gas", {1, Teal}, 1);
    Curve totalCurve = MakeRows("total", {2, Black}, 1);
    bool uncertain = false;
    const std::tuple diskKey{s.DiskScale, s.Sigma0, scale};
    const std::tuple haloKey{s.HaloScale, s.Halo, s.HaloDensity, scale};
    if (disk && showComponents && !cache.diskRows.Recall(diskKey, diskCurve))
        uncertain |= EstimateRows(diskCurve, {diskShape, sigma0, Zeros.data(), 0, nullptr, y, true, scale});
    if (halo && showComponents && !cache.haloRows.Recall(haloKey, haloCurve))
        uncertain |= EstimateRows(haloCurve, {Zeros.data(), 0, haloShape, rho0G, nullptr, Zeros.data(), true, scale});
    if (s.Gas && showComponents) {
        for (int i = 1; i <= Columns; ++i)
            gasCurve.rows.push_back(chart.PlotRow(s.Gas->Velocity(ChartGeometry::SampleRadius(i))));
    }
    if (disk && halo) {
        uncertain |= EstimateRows(totalCurve, {diskShape, sigma0, haloShape, rho0G, s.Gas ? gas.data() : nullptr, y,
                                               true, scale});
    }
    // The extended-precision model of the columns where an estimate is uncertain.
    for (int i = 1; i <= (uncertain ? Columns : 0); ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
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
        const auto settle = [&](Curve& curve, auto exact) {
            if (k < curve.rows.size() && curve.rows[k] == kernel::UncertainRow)
                curve.rows[k] = chart.PlotRow(exact());
        };
        settle(diskCurve, diskVelocity);
        settle(haloCurve, [&] { return HaloVelocityFromMass(r, haloMassAt()); });
        settle(totalCurve, [&] {
            const long double gasSquare = s.Gas ? s.Gas->SignedSquare(r) : 0;
            return TotalVelocityFromMasses(r, diskVelocity(), haloMassAt(), gasSquare * r / constants::G);
        });
    }
    if (disk && showComponents)
        cache.diskRows.Keep(diskKey, diskCurve);
    if (halo && showComponents)
        cache.haloRows.Keep(haloKey, haloCurve);
    std::vector<Curve> curves = Present({&diskCurve, &haloCurve, &gasCurve, &totalCurve});
    if (mond && DiskDefined(m)) {
        // The comparison stays on the extended-precision model throughout.
        std::array<long double, Columns> radii;
        std::array<long double, Columns> diskVelocities;
        for (int i = 1; i <= Columns; ++i)
            radii[i - 1] = ChartGeometry::SampleRadius(i);
        DiskVelocities(m, radii, diskVelocities);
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
    const double* diskShape = disk ? cache.diskMass.data() : Zeros.data();
    const double* haloShape = haloMass ? cache.haloMass.data() : Zeros.data();
    // The gas's estimate is its extended value in double.
    ColumnValues gas;
    if (s.Gas) {
        for (int i = 1; i <= Columns; ++i)
            gas[i - 1] = static_cast<double>(s.Gas->MassWithin(ChartGeometry::SampleRadius(i)));
    }
    std::vector<Curve> curves;
    const auto add = [&](std::string_view name, std::uint32_t rgb, int first, const kernel::RowTerms& terms,
                         auto exact) {
        Curve curve = MakeRows(name, {2, rgb}, first);
        if (EstimateRows(curve, terms)) {
            for (int i = first; i <= Columns; ++i) {
                std::int32_t& row = curve.rows[static_cast<std::size_t>(i - first)];
                if (row == kernel::UncertainRow)
                    row = chart.PlotRow(exact(ChartGeometry::SampleRadius(i)));
            }
        }
        curves.push_back(std::move(curve));
    };
    const double* none = Zeros.data();
    if (disk)
        add("disk", Red, 1, {diskShape, sigma0, none, 0, nullptr, none, false, scale},
            [&](long double r) { return DiskMassWithin(s, r); });
    // The halo mass curve has no sample at column 1.
    if (halo)
        add("halo", Blue, 2, {none, 0, haloShape, rho0, nullptr, none, false, scale},
            [&](long double r) { return HaloMassWithin(s, r); });
    if (s.Gas)
        add("gas", Teal, 1, {none, 0, none, 0, gas.data(), none, false, scale},
            [&](long double r) { return s.Gas->MassWithin(r); });
    if (disk && halo) {
        add("total", Black, 1, {diskShape, sigma0, haloShape, rho0, s.Gas ? gas.data() : nullptr, none, false, scale},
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
                                           bool showComponents, bool mond, const ModelState* mondModel)
{
    const ChartGeometry chart = ChartFor(galaxy, mode);
    std::vector<Curve> curves;
    for (const CurveSamples& samples : SampleCurves(s, mode, showComponents, mond, mondModel)) {
        Curve curve{samples.name, samples.pen, samples.first, {}};
        curve.rows.reserve(samples.values.size());
        for (const long double value : samples.values)
            curve.rows.push_back(chart.PlotRow(value));
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<Curve> ComputeCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
                                 bool showComponents, bool mond, const ModelState* mondModel)
{
    const ChartGeometry chart = ChartFor(galaxy, mode);
    return mode == CurveMode::Velocity ? VelocityRows(s, chart, showComponents, mond, mondModel ? *mondModel : s)
                                       : MassRows(s, chart);
}
