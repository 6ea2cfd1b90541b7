// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalaxyModel.h"

#include "KeywordTable.h"
#include "MonotoneCubic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Turns a galaxy's tabulated component velocities into model curves, residuals, χ² and
// acceleration pairs. The work is done in squared velocities that keep their sign, because squares
// add while velocities do not; roots are taken last. Drawn curves go through Append, while
// residuals and χ² go through PredictedVelocity, and both reach MOND through MondSquared and the
// constant table of interpolation functions. Nothing is kept between calls.
bool GalaxyData::HasBulge() const
{
    return std::any_of(points.begin(), points.end(), [](const RotationPoint& p) { return p.bulge != 0; });
}

// Marks the functions' names for lupdate; model/ has no Qt, so the mark leaves the German text.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// The shared function takes the inverse ratio, so y must not be 0; MondSquared returns before the
// call when the baryons or the radius are not positive.
double SimpleNu(double y) { return mond::SimpleNu(1 / y); }

// Equals 1/(1 − e^(−√y)). expm1 keeps the digits that 1 − e^(−√y) would cancel for small y: y =
// 1e-20 gives √y = 1e-10 and ν ≈ 1e10.
double RarNu(double y) { return -1 / std::expm1(-std::sqrt(y)); }

constexpr std::array<InterpolationInfo, 2> InterpolationTable{{
    {Interpolation::Simple, "simple", QT_TRANSLATE_NOOP("Interpolations", "einfache Funktion"), SimpleNu},
    {Interpolation::Rar, "rar", QT_TRANSLATE_NOOP("Interpolations", "RAR-Funktion"), RarNu},
}};

constexpr bool InEnumOrder()
{
    for (std::size_t k = 0; k < InterpolationTable.size(); ++k) {
        if (static_cast<std::size_t>(InterpolationTable[k].function) != k)
            return false;
    }
    return true;
}
static_assert(InEnumOrder(), "Info() indexes the table by the enum");

}  // namespace

std::span<const InterpolationInfo> Interpolations()
{
    return InterpolationTable;
}

const InterpolationInfo& Info(Interpolation function)
{
    return InterpolationTable[static_cast<std::size_t>(function)];
}

std::optional<Interpolation> InterpolationFromKeyword(std::string_view keyword)
{
    // No matching row gives a null pointer, passed on as an empty optional.
    if (const InterpolationInfo* info = RowWithKeyword(Interpolations(), keyword))
        return info->function;
    return std::nullopt;
}

std::string InterpolationKeywords(std::string_view separator)
{
    return JoinedKeywords(Interpolations(), separator);
}

double Nu(Interpolation function, double y)
{
    return Info(function).nu(y);
}

double BaryonsSquared(const RotationPoint& p, double upsilonDisk, double upsilonBulge)
{
    // V·|V| keeps the sign that V² would lose: gas −10 and disk 20 at Υ = 0.5, without bulge, give
    // −100 + 200 = 100.
    return p.gas * std::abs(p.gas) + upsilonDisk * p.disk * std::abs(p.disk) +
           upsilonBulge * p.bulge * std::abs(p.bulge);
}

double MondSquared(double baryonsSquared, double r, Interpolation function, double a0)
{
    // Also keeps r = 0 out of the division below. NaN fails both comparisons and so carries
    // through to the result.
    if (baryonsSquared <= 0 || r <= 0)
        return 0;
    const double gBar = baryonsSquared / r * units::AccelerationUnit;
    // V² = g·r = ν·g_bar·r = ν·V_bar², so the unit factor is needed only for the ratio to a0.
    return Nu(function, gBar / a0) * baryonsSquared;
}

double SignedVelocity(double squared)
{
    return std::copysign(std::sqrt(std::abs(squared)), squared);
}

namespace {

// One radius's curves from the squares of its components at Υ = 1.
void Append(CurveSet& c, const MassModel& m, double r, double gas2, double disk2, double bulge2)
{
    const double disk = m.upsilonDisk * disk2;
    const double bulge = m.upsilonBulge * bulge2;
    const double baryons = gas2 + disk + bulge;
    const double halo = HaloVelocitySquared(m.halo, r);
    c.radius.push_back(r);
    c.gas.push_back(SignedVelocity(gas2));
    c.disk.push_back(SignedVelocity(disk));
    c.bulge.push_back(SignedVelocity(bulge));
    c.baryons.push_back(SignedVelocity(baryons));
    c.halo.push_back(std::sqrt(halo));
    // An outward pull stronger than the halo gives 0, not the root of a negative number.
    // std::max(0.0, NaN) is 0.0 too, so unknown baryons do not show in this curve by themselves.
    c.total.push_back(std::sqrt(std::max(0.0, baryons + halo)));
    c.mond.push_back(std::sqrt(MondSquared(baryons, r, m.interpolation, m.a0)));
}

double SignedSquare(double v) { return v * std::abs(v); }

}  // namespace

CurveSet CurvesAtPoints(const GalaxyData& g, const MassModel& m)
{
    CurveSet c;
    for (const RotationPoint& p : g.points)
        Append(c, m, p.radius, SignedSquare(p.gas), SignedSquare(p.disk), SignedSquare(p.bulge));
    return c;
}

CurveSet CurvesAt(const GalaxyData& g, const MassModel& m, std::span<const double> radii)
{
    CurveSet c;
    // The curves stay empty here, whatever the number of radii asked for.
    if (g.points.empty())
        return c;
    // The added node at 0 requires the first observed radius to be above 0, or the nodes would not
    // increase strictly.
    std::vector<double> r{0}, gas{0}, disk{0}, bulge{0};
    for (const RotationPoint& p : g.points) {
        r.push_back(p.radius);
        gas.push_back(SignedSquare(p.gas));
        disk.push_back(SignedSquare(p.disk));
        bulge.push_back(SignedSquare(p.bulge));
    }
    // Interpolated at Υ = 1; Append applies the ratios afterwards.
    const MonotoneCubic gasCurve(r, gas), diskCurve(r, disk), bulgeCurve(r, bulge);
    constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();
    for (const double radius : radii) {
        if (radius > r.back()) {
            Append(c, m, radius, Unknown, Unknown, Unknown);
            // Append's clamp has turned the NaN sum into 0, which would read as a real velocity,
            // so it is overwritten.
            c.total.back() = Unknown;
            continue;
        }
        Append(c, m, radius, gasCurve(radius), diskCurve(radius), bulgeCurve(radius));
    }
    return c;
}

double PredictedVelocity(const RotationPoint& p, const MassModel& m, Prediction prediction, double haloSquared)
{
    const double baryons = BaryonsSquared(p, m.upsilonDisk, m.upsilonBulge);
    // Baryons of −400 with a halo of 300 give 0, not the root of −100.
    return std::sqrt(prediction == Prediction::Mond ? MondSquared(baryons, p.radius, m.interpolation, m.a0)
                                                    : std::max(0.0, baryons + haloSquared));
}

// Positive where the galaxy turns faster than the model: 150 observed, 140 predicted and an error
// of 5 give 2.
double ResidualOf(const RotationPoint& p, double velocity) { return (p.velocity - velocity) / p.error; }

std::vector<double> Residuals(const GalaxyData& g, const MassModel& m, Prediction prediction)
{
    std::vector<double> out;
    for (const RotationPoint& p : g.points) {
        // MOND has no halo term, so the profile is not evaluated for it.
        const double halo = prediction == Prediction::Mond ? 0 : HaloVelocitySquared(m.halo, p.radius);
        out.push_back(ResidualOf(p, PredictedVelocity(p, m, prediction, halo)));
    }
    return out;
}

double Chi2(const GalaxyData& g, const MassModel& m, Prediction prediction)
{
    double chi2 = 0;
    for (const double residual : Residuals(g, m, prediction))
        chi2 += residual * residual;
    return chi2;
}

std::vector<AccelerationPoint> Accelerations(const GalaxyData& g, double upsilonDisk, double upsilonBulge,
                                             RelationPoints which)
{
    std::vector<AccelerationPoint> out;
    for (const RotationPoint& p : g.points) {
        const double baryons = BaryonsSquared(p, upsilonDisk, upsilonBulge);
        if (baryons <= 0)
            continue;
        // The negated form also drops a NaN ratio. An error of 6 at velocity 50 is 0.12 and is
        // left out, so results do not line up with the galaxy's points by index.
        if (which == RelationPoints::PreciseVelocity && !(p.error / p.velocity <= RelationMaxRelativeError))
            continue;
        out.push_back({baryons / p.radius * units::AccelerationUnit,
                       p.velocity * p.velocity / p.radius * units::AccelerationUnit});
    }
    return out;
}
