// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An NFW halo's size measured against the universe: its radius r200 within which the mean
// density is 200 times the critical density, the concentration c200 = r200/r_s, V200 and M200,
// and what ΛCDM simulations expect of c200 at that mass.

#include "HaloProfiles.h"

#include <optional>

namespace cosmology {
// km/s/Mpc, the value behind the Hubble-flow distances of SPARC (Lelli, McGaugh & Schombert 2016).
inline constexpr double H0 = 73;
// The Hubble constant in km/s/kpc.
inline constexpr double H0PerKpc = H0 / 1000;
// The c–M relation of A. A. Dutton & A. V. Macciò 2014, MNRAS 441, 3359, for NFW fits with
// Δ = 200ρ_crit at z = 0 (their eq. 7 and 8, Planck cosmology): log10 c200 = a + b·log10(M200 /
// (10¹² h⁻¹ M☉)) with a = 0.905, b = −0.101, and a scatter of 0.11 dex. Their fit assumes
// Planck's h = 0.671; the program takes h from H0 above (0.73), which puts the expected c200
// 0.85 % lower.
inline constexpr double DuttonMaccioA = 0.905;
inline constexpr double DuttonMaccioB = -0.101;
inline constexpr double DuttonMaccioScatterDex = 0.11;
inline constexpr double LittleH = H0 / 100;
inline constexpr double DuttonMaccioLittleH = 0.671;  // Planck's, which their fit assumes
}  // namespace cosmology

// ρ_crit = 3H0²/(8πG), M☉/kpc³.
double CriticalDensity();

struct NfwVirial {
    double c200;
    double r200;  // kpc
    double v200;  // km/s, = 10·H0·r200
    double m200;  // M☉
    double expectedC200;  // Dutton & Macciò 2014 at this M200
};

// For an NFW halo with positive density and scale; none otherwise.
std::optional<NfwVirial> NfwVirialQuantities(const HaloParameters& halo);

// Dutton & Macciò 2014's median c200 for a halo of M200 (M☉).
double ExpectedConcentration(double m200);
