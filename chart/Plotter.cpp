// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plotter.h"

#include "Domain.h"
#include "Gas.h"
#include "MassModel.h"
#include "Mond.h"

#include <array>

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

std::vector<Curve> ComputeCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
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
