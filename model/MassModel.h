// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

#include <span>

// Enclosed masses (kg) and circular velocities (m/s) of a thin exponential disk and a
// spherical halo, for a radius r > 0 in metres. They read Sigma0, DiskScale, HaloDensity,
// HaloScale and Halo, and are defined for aD > 0 and aH > 0 (some halo profiles also for
// aH < 0); see Domain.h for the states outside.

// M = 2π·Σ0·aD², evaluated as (2π × Σ0) × (aD × aD).
long double TotalDiskMass(const ModelState& s);

// M(r) = 2π·Σ0·aD·(aD − e^(−r/aD)·(r + aD)).
long double DiskMassWithin(const ModelState& s, long double r);

// v(r) = sqrt(4πG·Σ0·aD·y²·(I0(y)K0(y) − I1(y)K1(y))), y = r/(2aD) rounded to double.
long double DiskVelocity(const ModelState& s, long double r);

// DiskVelocity at every radius of r into v (of the same size), bit for bit, with the Bessel
// functions of several radii evaluated side by side.
void DiskVelocities(const ModelState& s, std::span<const long double> r, std::span<long double> v);

// The enclosed mass of the state's halo profile (ClassroomHalo.h); exactly 0 when ρ0 = 0.
long double HaloMassWithin(const ModelState& s, long double r);

// v(r) = sqrt(M_halo(r)·G/r).
long double HaloVelocity(const ModelState& s, long double r);

// The same for a halo mass the caller has already computed at r.
long double HaloVelocityFromMass(long double r, long double haloMass);

// v(r) = sqrt((vd²·r/G + M_halo(r))·G/r), with vd the disk velocity; with the gas on,
// sqrt(max(0, vd²·r/G + M_halo(r) + M_gas(r))·G/r) (the gas's V² is signed).
long double TotalVelocity(const ModelState& s, long double r);

// The same for the disk velocity and the halo and gas masses the caller has already computed
// at r; a gas mass of 0 leaves the result bit for bit that of disk and halo.
long double TotalVelocityFromMasses(long double r, long double diskVelocity, long double haloMass,
                                    long double gasMass = 0);

// M(r) = M_disk(r) + M_halo(r), plus M_gas(r) with the gas on.
long double TotalMassWithin(const ModelState& s, long double r);

// The gas's V·|V|·r/G at r; 0 without gas.
long double GasMassWithin(const ModelState& s, long double r);
