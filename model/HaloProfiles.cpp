// SPDX-License-Identifier: GPL-3.0-or-later
#include "HaloProfiles.h"

#include <specialfunctions.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr std::array<HaloKindInfo, 5> Table{{
    {HaloKind::PseudoIsothermal, "isothermal", false},
    {HaloKind::Nfw, "nfw", false},
    {HaloKind::Burkert, "burkert", false},
    {HaloKind::Einasto, "einasto", true},
    {HaloKind::None, "none", false},
}};

constexpr double Pi = std::numbers::pi;

// Below these x the closed forms lose digits to cancellation; the series are exact there to
// double precision.
constexpr double SeriesBelowArctan = 1e-2;
constexpr double SeriesBelowLog = 1e-3;

// x − arctan x
double IsothermalShape(double x)
{
    if (x < SeriesBelowArctan) {
        const double x2 = x * x;
        return x * x2 * (1.0 / 3 - x2 * (1.0 / 5 - x2 * (1.0 / 7 - x2 / 9)));
    }
    return x - std::atan(x);
}

// ln(1+x) − x/(1+x)
double NfwShape(double x)
{
    if (x < SeriesBelowLog)
        return x * x * (1.0 / 2 - x * (2.0 / 3 - x * (3.0 / 4 - x * (4.0 / 5 - x * 5.0 / 6))));
    return std::log1p(x) - x / (1 + x);
}

// ln((1+x)²(1+x²)) − 2 arctan x
double BurkertShape(double x)
{
    if (x < SeriesBelowArctan)
        return x * x * x * (4.0 / 3 - x + x * x * x * x * (4.0 / 7 - x / 2));
    return 2 * std::log1p(x) + std::log1p(x * x) - 2 * std::atan(x);
}

// e^(2/α) α⁻¹ (α/2)^(3/α) γ(3/α, (2/α)x^α)
double EinastoShape(double x, double alpha)
{
    const double a = 3 / alpha;
    const double s = 2 / alpha * std::pow(x, alpha);
    // In logarithms: e^(2/α) and (α/2)^(3/α) overflow and underflow apart for small α.
    const double logFactor = 2 / alpha - std::log(alpha) + a * std::log(alpha / 2);
    double sign = 0;
    const double logGamma = alglib::lngamma(a, sign);
    return alglib::incompletegamma(a, s) * std::exp(logFactor + logGamma);
}

}  // namespace

std::span<const HaloKindInfo> HaloKinds() { return Table; }

const HaloKindInfo& Info(HaloKind kind)
{
    for (const HaloKindInfo& info : Table) {
        if (info.kind == kind)
            return info;
    }
    return Table.back();
}

std::optional<HaloKind> HaloKindFromKeyword(std::string_view keyword)
{
    for (const HaloKindInfo& info : Table) {
        if (info.keyword == keyword)
            return info.kind;
    }
    return std::nullopt;
}

double HaloDensity(const HaloParameters& h, double r)
{
    const double rho = h.density * units::PerCubicParsec;
    const double x = r / h.scale;
    switch (h.kind) {
    case HaloKind::PseudoIsothermal: return rho / (1 + x * x);
    case HaloKind::Nfw: return rho / (x * (1 + x) * (1 + x));
    case HaloKind::Burkert: return rho / ((1 + x) * (1 + x * x));
    case HaloKind::Einasto: return rho * std::exp(-2 / h.alpha * (std::pow(x, h.alpha) - 1));
    case HaloKind::None: break;
    }
    return 0;
}

double HaloEnclosedMass(const HaloParameters& h, double r)
{
    const double x = r / h.scale;
    const double unit = h.density * units::PerCubicParsec * h.scale * h.scale * h.scale;
    switch (h.kind) {
    case HaloKind::PseudoIsothermal: return 4 * Pi * unit * IsothermalShape(x);
    case HaloKind::Nfw: return 4 * Pi * unit * NfwShape(x);
    case HaloKind::Burkert: return Pi * unit * BurkertShape(x);
    case HaloKind::Einasto: return 4 * Pi * unit * EinastoShape(x, h.alpha);
    case HaloKind::None: break;
    }
    return 0;
}

double HaloVelocitySquared(const HaloParameters& h, double r)
{
    if (r <= 0 || h.kind == HaloKind::None)
        return 0;
    return units::G * HaloEnclosedMass(h, r) / r;
}
