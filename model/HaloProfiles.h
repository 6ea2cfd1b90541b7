// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dark-matter halos of the general mass model (double precision, physical units: kpc, km/s,
// M☉). Every profile is ρ(r) = ρ·f(r/r_s) with its enclosed mass in closed form; the table
// below is the one place a profile is described. The classroom window keeps its own 80-bit
// halo functions.

#include <optional>
#include <span>
#include <string_view>

namespace units {
// Newton's constant in the units of rotation curves (kpc (km/s)² / M☉), as in the SPARC papers.
inline constexpr double G = 4.30091e-6;
// kpc in m (IAU 2015 parsec × 1000), to turn (km/s)²/kpc into m/s².
inline constexpr double KiloparsecMetres = 3.0856775814913673e19;
// (km/s)²/kpc in m/s².
inline constexpr double AccelerationUnit = 1e6 / KiloparsecMetres;
// M☉/pc³ in M☉/kpc³.
inline constexpr double PerCubicParsec = 1e9;
}  // namespace units

enum class HaloKind { PseudoIsothermal, Nfw, Burkert, Einasto, None };

// One row of the profile table.
struct HaloKindInfo {
    HaloKind kind;
    std::string_view keyword;  // export option and JSON value: "isothermal", "nfw", …
    bool hasAlpha;             // the Einasto shape parameter applies
};

// Every profile, in the order a chooser lists them.
std::span<const HaloKindInfo> HaloKinds();
const HaloKindInfo& Info(HaloKind kind);
std::optional<HaloKind> HaloKindFromKeyword(std::string_view keyword);

struct HaloParameters {
    HaloKind kind = HaloKind::PseudoIsothermal;
    double density = 0.01;  // ρ, M☉/pc³ (central for pseudo-isothermal and Burkert,
                            // characteristic for NFW, ρ(r_s) for Einasto)
    double scale = 5;       // r_s, kpc
    double alpha = 0.17;    // Einasto shape
};

// ρ(r) in M☉/kpc³, r in kpc.
double HaloDensity(const HaloParameters& halo, double r);

// M(<r) in M☉, closed forms with x = r/r_s:
//   pseudo-isothermal ρ/(1+x²):          4πρ r_s³ (x − arctan x)
//   NFW ρ/(x(1+x)²):                     4πρ r_s³ (ln(1+x) − x/(1+x))
//   Burkert ρ/((1+x)(1+x²)):             πρ r_s³ (ln((1+x)²(1+x²)) − 2 arctan x)
//   Einasto ρ·exp(−(2/α)(x^α − 1)):      4πρ r_s³ e^(2/α) α⁻¹ (α/2)^(3/α) γ(3/α, (2/α)x^α)
// γ is the lower incomplete gamma function, ALGLIB's regularised P(a, s) times Γ(a). Small x
// use the series, where the differences above would cancel.
double HaloEnclosedMass(const HaloParameters& halo, double r);

// V_halo² = G·M(<r)/r in (km/s)²; 0 at r = 0 and for no halo.
double HaloVelocitySquared(const HaloParameters& halo, double r);
