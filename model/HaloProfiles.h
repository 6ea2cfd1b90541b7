// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dark-matter halos of the general mass model (double precision, physical units: kpc, km/s,
// M☉). Every profile is ρ(r) = ρ·f(r/r_s) with its enclosed mass in closed form; the table
// below is the one place a profile is described. The classroom window keeps its own 80-bit
// halo functions.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace units {
// Newton's constant in the units of rotation curves (kpc (km/s)² / M☉), as in the SPARC papers.
inline constexpr double G = 4.30091e-6;
// kpc in m (IAU 2015 parsec × 1000), to turn (km/s)²/kpc into m/s². The classroom model keeps
// the rounder constants::Kiloparsec its pictures are calibrated to; the data here need the exact one.
inline constexpr double KiloparsecMetres = 3.0856775814913673e19;
// (km/s)²/kpc in m/s².
inline constexpr double AccelerationUnit = 1e6 / KiloparsecMetres;
// M☉/pc³ in M☉/kpc³.
inline constexpr double PerCubicParsec = 1e9;
}  // namespace units

// None stays last: the table holds every kind before it once, and no halo.
enum class HaloKind { PseudoIsothermal, Nfw, Burkert, Einasto, None };

// The German name of a profile is translated in this context by the layers with Qt.
inline constexpr const char* HaloNameContext = "HaloProfiles";

// One row of the profile table: everything a profile is, so that a new profile is one row.
struct HaloKindInfo {
    HaloKind kind;
    std::string_view keyword;  // export option and JSON value: "isothermal", "nfw", …
    const char* name;          // German, for the chooser (translated in HaloNameContext)
    double (*density)(double x, double alpha);  // ρ(r)/ρ at x = r/r_s
    // M(<r) = massFactor · ρ r_s³ · massShape(x, α)
    double massFactor;
    double (*massShape)(double x, double alpha);
    bool hasAlpha;  // the Einasto shape parameter applies
};

// Every profile, in the order a chooser lists them.
std::span<const HaloKindInfo> HaloKinds();
const HaloKindInfo& Info(HaloKind kind);
std::optional<HaloKind> HaloKindFromKeyword(std::string_view keyword);
// Every keyword, joined by `separator`: "isothermal|nfw|…".
std::string HaloKeywords(std::string_view separator);

struct HaloParameters {
    HaloKind kind = HaloKind::PseudoIsothermal;
    double density = 0.01;  // ρ, M☉/pc³ (central for pseudo-isothermal and Burkert,
                            // characteristic for NFW, ρ(r_s) for Einasto)
    double scale = 5;       // r_s, kpc
    double alpha = 0.17;    // Einasto shape
    friend bool operator==(const HaloParameters&, const HaloParameters&) = default;
};

// ρ(r) in M☉/kpc³, r in kpc.
double HaloDensity(const HaloParameters& halo, double r);

// M(<r) in M☉, from the profile's closed form (each row of the table in HaloProfiles.cpp names
// its density and mass).
double HaloEnclosedMass(const HaloParameters& halo, double r);

// V_halo² = G·M(<r)/r in (km/s)²; 0 at r = 0 and for no halo.
double HaloVelocitySquared(const HaloParameters& halo, double r);
