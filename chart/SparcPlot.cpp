// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcPlot.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// This order carries through: the legend, the curves of a RotationCurvePlot and the values of
// CurveValuesAt() follow it, because each is built by walking this table. QT_TRANSLATE_NOOP only
// marks a label for translation; the text stays German until CurveLabel() looks it up.
const std::array<CurveStyle, 6> curveStyles{{
    {CurveKind::Gas, QT_TRANSLATE_NOOP("SparcPlot", "Gas"), QColor(0, 150, 200), true},
    {CurveKind::Disk, QT_TRANSLATE_NOOP("SparcPlot", "Sternscheibe"), QColor(200, 120, 0), true},
    {CurveKind::Bulge, QT_TRANSLATE_NOOP("SparcPlot", "Bulge"), QColor(160, 60, 160), true},
    {CurveKind::Halo, QT_TRANSLATE_NOOP("SparcPlot", "Halo"), QColor(40, 40, 200), true},
    {CurveKind::Total, QT_TRANSLATE_NOOP("SparcPlot", "Gesamt"), QColor(0, 0, 0), false},
    {CurveKind::Mond, QT_TRANSLATE_NOOP("SparcPlot", "MOND"), QColor(0, 140, 0), false},
}};

const std::vector<double>& Values(const CurveSet& set, CurveKind kind)
{
    switch (kind) {
    case CurveKind::Gas: return set.gas;
    case CurveKind::Disk: return set.disk;
    case CurveKind::Bulge: return set.bulge;
    case CurveKind::Halo: return set.halo;
    case CurveKind::Total: return set.total;
    case CurveKind::Mond: return set.mond;
    }
    // Reached only by a value outside the enumerators; it gives the function a return on every
    // path.
    return set.total;
}

bool Shown(CurveKind kind, const GalaxyData& galaxy, CurveChoice choice)
{
    // Gas and disk take the default and are shown under every choice. The total goes with the
    // halo, so switching the halo off removes both curves, and the total's residuals too.
    switch (kind) {
    case CurveKind::Bulge: return galaxy.HasBulge();
    case CurveKind::Halo:
    case CurveKind::Total: return choice.halo;
    case CurveKind::Mond: return choice.mond;
    default: return true;
    }
}

// The curves of `model` at the radii, MOND's of `mondModel`.
CurveSet CurvesWithMond(const GalaxyData& galaxy, const MassModel& model, const MassModel& mondModel,
                        std::span<const double> radii)
{
    // Both evaluations use the same radii, so the MOND values taken from the second set line up
    // index by index with the curves of the first.
    CurveSet curves = CurvesAt(galaxy, model, radii);
    curves.mond = CurvesAt(galaxy, mondModel, radii).mond;
    return curves;
}

// Room above the highest point or curve, so that nothing touches the frame.
constexpr double Headroom = 1.08;
// Room beyond the last radius.
constexpr double RadiusMargin = 1.04;
// The residual strip shows at least ±3 σ.
constexpr double MinimumResidual = 3;

}  // namespace

std::span<const CurveStyle> CurveStyles() { return curveStyles; }

const CurveStyle& Style(CurveKind kind)
{
    // The result is dereferenced unchecked, which relies on the table having a row for every
    // CurveKind. A new kind needs its row first.
    return *std::find_if(curveStyles.begin(), curveStyles.end(),
                         [kind](const CurveStyle& s) { return s.kind == kind; });
}

QString CurveLabel(CurveKind kind)
{
    // translate() wants a null-terminated string, which a string_view does not promise, hence the
    // copy. The context must stay the one the table's labels are marked with, or the lookup finds
    // nothing.
    const std::string_view label = Style(kind).label;
    return QCoreApplication::translate("SparcPlot", std::string(label).c_str());
}

RotationCurvePlot MakeRotationCurvePlot(const GalaxyData& galaxy, const MassModel& model,
                                        CurveChoice choice, const MassModel& mondModel)
{
    RotationCurvePlot plot;
    // back() below needs at least one point.
    if (galaxy.points.empty())
        return plot;
    const double last = galaxy.points.back().radius;
    // 400 steps have 401 ends, so both R = 0 and the last radius are sampled. With a last radius
    // of 20 kpc the samples lie 0.05 kpc apart.
    std::vector<double> radii(CurveSampleCount + 1);
    for (int i = 0; i <= CurveSampleCount; ++i)
        radii[i] = last * i / CurveSampleCount;
    const CurveSet curves = CurvesWithMond(galaxy, model, mondModel, radii);

    // Starting from 0 keeps zero velocity on the axis; only a curve with negative values pulls the
    // lower end below it. The running limit is the first argument of min and max, so a NaN sample
    // leaves it unchanged.
    double low = 0, high = 0;
    for (const RotationPoint& p : galaxy.points) {
        plot.radius.push_back(p.radius);
        plot.velocity.push_back(p.velocity);
        plot.error.push_back(p.error);
        high = std::max(high, p.velocity + p.error);
    }
    for (const CurveStyle& style : curveStyles) {
        if (!Shown(style.kind, galaxy, choice))
            continue;
        const std::vector<double>& v = Values(curves, style.kind);
        for (double x : v) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
        plot.curves.push_back({style.kind, curves.radius, v});
    }
    plot.radiusRange = {0, last * RadiusMargin};
    // low is never above 0 and high never below it, so one factor widens both ends: -10 and 200
    // become -10.8 and 216.
    plot.velocityRange = {low * Headroom, high * Headroom};

    // Without larger residuals the strip spans ±3.24, headroom included; a single residual of -5
    // widens it to ±5.4 on both sides.
    double largest = MinimumResidual;
    for (CurveKind kind : {CurveKind::Total, CurveKind::Mond}) {
        if (!Shown(kind, galaxy, choice))
            continue;
        const bool mond = kind == CurveKind::Mond;
        // The residuals belong to the observed radii, not to the curve samples, and MOND's use the
        // same model as its curve.
        PlotResiduals residuals{kind, plot.radius,
                                Residuals(galaxy, mond ? mondModel : model,
                                          mond ? Prediction::Mond : Prediction::DarkMatter)};
        for (const double r : residuals.value)
            largest = std::max(largest, std::abs(r));
        plot.residuals.push_back(std::move(residuals));
    }
    plot.residualRange = {-largest * Headroom, largest * Headroom};
    return plot;
}

std::vector<CurveValue> CurveValuesAt(const GalaxyData& galaxy, const MassModel& model,
                                      CurveChoice choice, const MassModel& mondModel, double radius)
{
    // The span covers just the parameter, so each vector of the set holds one value, which front()
    // picks below.
    const CurveSet curves = CurvesWithMond(galaxy, model, mondModel, std::span(&radius, 1));
    std::vector<CurveValue> values;
    for (const CurveStyle& style : curveStyles) {
        if (Shown(style.kind, galaxy, choice))
            values.push_back({style.kind, Values(curves, style.kind).front()});
    }
    return values;
}

AccelerationCloud MakeAccelerationCloud(std::span<const AccelerationPoint> points)
{
    AccelerationCloud cloud;
    for (const AccelerationPoint& p : points) {
        cloud.baryonic.push_back(p.baryonic);
        cloud.observed.push_back(p.observed);
    }
    return cloud;
}

AccelerationCloud AccelerationRelation(Interpolation function, double a0)
{
    constexpr int samples = 200;
    AccelerationCloud line;
    const double from = std::log10(AccelerationRange.lower);
    const double to = std::log10(AccelerationRange.upper);
    for (int i = 0; i <= samples; ++i) {
        // Equal steps in the exponent: from -13 to -7 over 200 steps is 0.03 decades each, so i =
        // 100 gives 1e-10.
        const double g = std::pow(10.0, from + (to - from) * i / samples);
        line.baryonic.push_back(g);
        // Nu() takes the ratio g/a0, so a0 must be in m/s² like g, and not zero.
        line.observed.push_back(Nu(function, g / a0) * g);
    }
    return line;
}
