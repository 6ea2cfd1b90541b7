// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the "SPARC-Galaxien" window plots, in plot coordinates (radius in kpc, velocity in
// km/s, accelerations in m/s², residuals in error bars), with the axis ranges that fit a
// galaxy. The one place where model numbers become plot data; the widgets only draw it.

#include "GalaxyModel.h"

#include <QColor>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

enum class CurveKind { Gas, Disk, Bulge, Halo, Total, Mond };

// One row of the table of curves: how the curve is named and drawn.
struct CurveStyle {
    CurveKind kind;
    std::string_view label;  // legend text, in German; CurveLabel() translates it
    QColor colour;
    bool dashed;
};

// Every curve in the order of the legend.
std::span<const CurveStyle> CurveStyles();
const CurveStyle& Style(CurveKind kind);
// The legend text in the language of the user interface.
QString CurveLabel(CurveKind kind);

struct PlotRange {
    double lower;
    double upper;
};

struct PlotCurve {
    CurveKind kind;
    std::vector<double> radius;    // kpc
    std::vector<double> velocity;  // km/s
};

struct PlotResiduals {
    CurveKind kind;  // Total or Mond
    std::vector<double> radius;  // kpc
    std::vector<double> value;   // (Vobs − V)/errV
};

// What the curves show besides the baryons.
struct CurveChoice {
    bool halo = true;   // the halo and the total with it (off for "kein Halo")
    bool mond = false;  // the MOND curve
};

struct RotationCurvePlot {
    std::vector<double> radius, velocity, error;  // observed: kpc, km/s, km/s
    std::vector<PlotCurve> curves;                // in the order of CurveStyles()
    std::vector<PlotResiduals> residuals;         // the total's, then MOND's when shown
    PlotRange radiusRange;    // from 0 to a little beyond the last point
    PlotRange velocityRange;  // holding the points with their errors and every curve
    PlotRange residualRange;  // symmetric, at least ±3
};

// Samples per curve between R = 0 and the last observed radius.
inline constexpr int CurveSampleCount = 400;

// The curves of a galaxy under a model: the bulge only where the galaxy has one, the halo
// and the total only with a halo, MOND only when chosen and from `mondModel` (the MOND fit's
// Υ's beside the dark-matter fit's, or `model` itself).
RotationCurvePlot MakeRotationCurvePlot(const GalaxyData& galaxy, const MassModel& model,
                                        CurveChoice choice, const MassModel& mondModel);

// The value of every curve shown at one radius (kpc), for the read-out; NaN beyond the data.
struct CurveValue {
    CurveKind kind;
    double velocity;  // km/s
};

std::vector<CurveValue> CurveValuesAt(const GalaxyData& galaxy, const MassModel& model,
                                      CurveChoice choice, const MassModel& mondModel, double radius);

// The radial acceleration relation of McGaugh, Lelli & Schombert 2016 (PRL 117, 201101):
// g_obs against g_bar, m/s².
struct AccelerationCloud {
    std::vector<double> baryonic;
    std::vector<double> observed;
};

// The points of Accelerations() or CatalogueAccelerations() as the plot takes them.
AccelerationCloud MakeAccelerationCloud(std::span<const AccelerationPoint> points);

// The logarithmic range shown on both axes of the relation: every point of the catalogue
// (g_bar from 2.1e-13, g_obs up to 1.9e-8 m/s²).
inline constexpr PlotRange AccelerationRange{1e-13, 1e-7};

// g_obs = ν(g_bar/a0)·g_bar at logarithmically spaced g_bar across AccelerationRange.
AccelerationCloud AccelerationRelation(Interpolation function, double a0);
