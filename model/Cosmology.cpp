// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cosmology.h"

#include <cmath>
#include <numbers>

double CriticalDensity()
{
    return 3 * cosmology::H0PerKpc * cosmology::H0PerKpc / (8 * std::numbers::pi * units::G);
}

double ExpectedConcentration(double m200)
{
    using namespace cosmology;
    return std::pow(10.0, DuttonMaccioA + DuttonMaccioB * std::log10(m200 * LittleH / 1e12));
}

std::optional<NfwVirial> NfwVirialQuantities(const HaloParameters& h)
{
    if (h.kind != HaloKind::Nfw || !(h.density > 0) || !(h.scale > 0))
        return std::nullopt;
    // M(<c·r_s) = (4/3)π(c·r_s)³·200ρ_crit, i.e. ρ·(ln(1+c) − c/(1+c)) = (200/3)ρ_crit·c³: the
    // left side grows as c²/2 near 0 and as ln c beyond, the right as c³, so there is one root.
    const double rho = h.density * units::PerCubicParsec;
    const double target = 200.0 / 3 * CriticalDensity();
    const auto excess = [&](double c) { return rho * (std::log1p(c) - c / (1 + c)) - target * c * c * c; };
    double low = 1e-8, high = 1e8;
    for (int k = 0; k < 200; ++k) {
        const double middle = std::sqrt(low * high);
        (excess(middle) > 0 ? low : high) = middle;
    }
    const double c = std::sqrt(low * high);
    const double r200 = c * h.scale;
    const double v200 = 10 * cosmology::H0PerKpc * r200;
    const double m200 = v200 * v200 * r200 / units::G;
    return NfwVirial{c, r200, v200, m200, ExpectedConcentration(m200)};
}
