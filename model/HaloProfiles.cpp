// SPDX-License-Identifier: GPL-3.0-or-later
#include "HaloProfiles.h"

#include "KeywordTable.h"

#include <specialfunctions.h>

#include <array>
#include <cmath>
#include <numbers>

// Marks the profiles' names for lupdate; model/ has no Qt, so the mark leaves the German text.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

constexpr double Pi = std::numbers::pi;

// Below these x the closed forms lose digits to cancellation; the series are exact there to
// double precision.
constexpr double SeriesBelowArctan = 1e-2;
constexpr double SeriesBelowLog = 1e-3;

// x − arctan x
double IsothermalShape(double x, double)
{
    if (x < SeriesBelowArctan) {
        const double x2 = x * x;
        return x * x2 * (1.0 / 3 - x2 * (1.0 / 5 - x2 * (1.0 / 7 - x2 / 9)));
    }
    return x - std::atan(x);
}

// ln(1+x) − x/(1+x)
double NfwShape(double x, double)
{
    if (x < SeriesBelowLog)
        return x * x * (1.0 / 2 - x * (2.0 / 3 - x * (3.0 / 4 - x * (4.0 / 5 - x * 5.0 / 6))));
    return std::log1p(x) - x / (1 + x);
}

// ln((1+x)²(1+x²)) − 2 arctan x
double BurkertShape(double x, double)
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

double Nothing(double, double) { return 0; }

constexpr std::array Table{
    // ρ/(1+x²); 4πρ r_s³ (x − arctan x)
    HaloKindInfo{HaloKind::PseudoIsothermal, "isothermal", QT_TRANSLATE_NOOP("HaloProfiles", "Pseudo-isotherme Kugel"),
                 [](double x, double) { return 1 / (1 + x * x); }, 4 * Pi,
                 IsothermalShape, false},
    // ρ/(x(1+x)²); 4πρ r_s³ (ln(1+x) − x/(1+x)), J. F. Navarro, C. S. Frenk & S. D. M. White
    // 1996, ApJ 462, 563
    HaloKindInfo{HaloKind::Nfw, "nfw", QT_TRANSLATE_NOOP("HaloProfiles", "NFW-Profil"),
                 [](double x, double) { return 1 / (x * (1 + x) * (1 + x)); }, 4 * Pi,
                 NfwShape, false},
    // ρ/((1+x)(1+x²)); πρ r_s³ (ln((1+x)²(1+x²)) − 2 arctan x), A. Burkert 1995, ApJ 447, L25
    HaloKindInfo{HaloKind::Burkert, "burkert", QT_TRANSLATE_NOOP("HaloProfiles", "Burkert-Profil"),
                 [](double x, double) { return 1 / ((1 + x) * (1 + x * x)); }, Pi,
                 BurkertShape, false},
    // ρ·exp(−(2/α)(x^α − 1)); 4πρ r_s³ e^(2/α) α⁻¹ (α/2)^(3/α) γ(3/α, (2/α)x^α), J. Einasto
    // 1965, Trudy Astrofiz. Inst. Alma-Ata 5, 87.
    // γ is the lower incomplete gamma function, ALGLIB's regularised P(a, s) times Γ(a).
    HaloKindInfo{HaloKind::Einasto, "einasto", QT_TRANSLATE_NOOP("HaloProfiles", "Einasto-Profil"),
                 [](double x, double alpha) { return std::exp(-2 / alpha * (std::pow(x, alpha) - 1)); }, 4 * Pi,
                 EinastoShape, true},
    HaloKindInfo{HaloKind::None, "none", QT_TRANSLATE_NOOP("HaloProfiles", "kein Halo"), Nothing, 0, Nothing,
                 false},
};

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
    if (const HaloKindInfo* info = RowWithKeyword(HaloKinds(), keyword))
        return info->kind;
    return std::nullopt;
}

std::string HaloKeywords(std::string_view separator)
{
    return JoinedKeywords(HaloKinds(), separator);
}

double HaloDensity(const HaloParameters& h, double r)
{
    return h.density * units::PerCubicParsec * Info(h.kind).density(r / h.scale, h.alpha);
}

double HaloEnclosedMass(const HaloParameters& h, double r)
{
    const HaloKindInfo& info = Info(h.kind);
    const double unit = h.density * units::PerCubicParsec * h.scale * h.scale * h.scale;
    return info.massFactor * unit * info.massShape(r / h.scale, h.alpha);
}

double HaloVelocitySquared(const HaloParameters& h, double r)
{
    if (r <= 0 || h.kind == HaloKind::None)
        return 0;
    return units::G * HaloEnclosedMass(h, r) / r;
}
