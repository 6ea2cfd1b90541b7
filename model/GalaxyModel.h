// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The general mass model of a galaxy from data, in double precision: baryonic components
// tabulated as signed velocities at the observed radii (gas, stellar disk, bulge, the latter
// two for a mass-to-light ratio of 1), scaled by Υ, plus a halo from the profile table, or
// MOND from the baryons alone. The conventions are those of the SPARC database, F. Lelli,
// S. S. McGaugh & J. M. Schombert 2016, AJ 152, 157:
//   V_bar² = Vgas·|Vgas| + Υ_disk·Vdisk·|Vdisk| + Υ_bulge·Vbul·|Vbul|
//   V_model = √max(0, V_bar² + V_halo²)
//   MOND: g_bar = max(0, V_bar²)/R, g = ν(g_bar/a0)·g_bar, V = √(g·R)
// Every function is pure and may run on any thread.

#include "HaloProfiles.h"
#include "MondConstants.h"

#include <span>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

// One observed radius with its mass model.
struct RotationPoint {
    double radius;        // R, kpc
    double velocity;      // Vobs, km/s
    double error;         // errV, km/s, > 0
    double gas;           // Vgas, km/s, negative where the gas pulls outward
    double disk;          // Vdisk at Υ = 1, km/s
    double bulge;         // Vbul at Υ = 1, km/s
    double surfaceDisk;   // L☉/pc² at 3.6 µm
    double surfaceBulge;  // L☉/pc² at 3.6 µm
};

struct GalaxyData {
    std::string name;                  // as in the file name: "NGC3198"
    double distance = 0;               // Mpc
    std::vector<RotationPoint> points;  // radii strictly increasing

    bool HasBulge() const;
};

// ν of MOND: simple ν(y) = ½ + √(¼ + 1/y); RAR ν(y) = 1/(1 − e^(−√y)), the radial acceleration
// relation of S. S. McGaugh, F. Lelli & J. M. Schombert 2016, PRL 117, 201101.
enum class Interpolation { Simple, Rar };

double Nu(Interpolation function, double y);

// The context in which the interpolation functions' names are translated.
inline constexpr const char* InterpolationNameContext = "Interpolations";

// One row of the table of interpolation functions, so that a new function is one row.
struct InterpolationInfo {
    Interpolation function;
    std::string_view keyword;   // export option and JSON value: "simple", "rar"
    const char* name;           // German, for the chooser (translated in InterpolationNameContext)
    double (*nu)(double y);     // ν(y), y = g_bar / a0
};

// Every function, in the order of the enum.
std::span<const InterpolationInfo> Interpolations();
const InterpolationInfo& Info(Interpolation function);
std::optional<Interpolation> InterpolationFromKeyword(std::string_view keyword);
// Every keyword, joined by `separator`: "simple, rar".
std::string InterpolationKeywords(std::string_view separator);


// Mass-to-light ratios at 3.6 µm, McGaugh & Schombert 2014 (AJ 148, 77), as SPARC uses them.
inline constexpr double DefaultUpsilonDisk = 0.5;
inline constexpr double DefaultUpsilonBulge = 0.7;

// Everything that sets the model of one galaxy.
struct MassModel {
    double upsilonDisk = DefaultUpsilonDisk;
    double upsilonBulge = DefaultUpsilonBulge;
    HaloParameters halo;
    Interpolation interpolation = Interpolation::Rar;
    double a0 = static_cast<double>(mond::A0);  // m/s²
    friend bool operator==(const MassModel&, const MassModel&) = default;
};

// V_bar² at one point, (km/s)², signed.
double BaryonsSquared(const RotationPoint& p, double upsilonDisk, double upsilonBulge);

// MOND's V² in (km/s)² from V_bar² at r (kpc).
double MondSquared(double baryonsSquared, double r, Interpolation function, double a0);

// √|v²| with the sign of v²: a component that pulls outward shows as a negative velocity.
double SignedVelocity(double squared);

// Every curve of the model, km/s, at the radii of `radius`. gas, disk, bulge and baryons are
// signed (see SignedVelocity); halo, total and mond are not negative.
struct CurveSet {
    std::vector<double> radius, gas, disk, bulge, baryons, halo, total, mond;
};

// At the observed radii, exactly from the file's values. Each component is Υ·(V·|V|) and the
// total their sum, as the curves are drawn; PredictedVelocity forms (Υ·V)·|V|, as χ² and the
// fits always have. They part in the last bit, and the exported curves keep theirs.
CurveSet CurvesAtPoints(const GalaxyData& galaxy, const MassModel& model);

// At any radii ≥ 0 up to the last observed one: the signed squares of gas, disk and bulge
// are interpolated by MonotoneCubic through the observed points and through 0 at R = 0 (every
// component's V² vanishes at the centre); halo and MOND follow from them. Beyond the last
// observed radius the baryons are unknown: every curve but the halo is NaN there.
CurveSet CurvesAt(const GalaxyData& galaxy, const MassModel& model, std::span<const double> radii);

enum class Prediction { DarkMatter, Mond };

// V of the prediction at one observed point, km/s: the total with the halo's V² given (dark
// matter), or MOND's (the halo's is not used). The one place a model meets the observations:
// χ², the fits' residuals and the residuals plotted.
double PredictedVelocity(const RotationPoint& p, const MassModel& model, Prediction prediction, double haloSquared);

// (Vobs − V)/errV, the residual of the general model.
double ResidualOf(const RotationPoint& p, double velocity);

// ResidualOf() of PredictedVelocity() at every point.
std::vector<double> Residuals(const GalaxyData& galaxy, const MassModel& model, Prediction prediction);

// χ² = Σ ResidualOf² over every point, V the total (dark matter) or the MOND velocity.
double Chi2(const GalaxyData& galaxy, const MassModel& model, Prediction prediction);

// A point of the radial acceleration relation, m/s².
struct AccelerationPoint {
    double baryonic;  // g_bar = V_bar²/R
    double observed;  // g_obs = Vobs²/R
};

// Which points enter the relation. McGaugh, Lelli & Schombert 2016 (PRL 117, 201101) kept
// 2693 points of 153 galaxies: they left out galaxies of quality flag 3 and inclinations below
// 30°, which the mass-model files do not give, and points whose velocity is known to worse than
// 10 %, which they do.
enum class RelationPoints { All, PreciseVelocity };
// The cut of PreciseVelocity: errV / Vobs at most this (McGaugh, Lelli & Schombert 2016).
inline constexpr double RelationMaxRelativeError = 0.1;

// Every point with V_bar² > 0 (a logarithmic plot cannot show the others) that `which` takes.
std::vector<AccelerationPoint> Accelerations(const GalaxyData& galaxy, double upsilonDisk,
                                             double upsilonBulge,
                                             RelationPoints which = RelationPoints::All);
