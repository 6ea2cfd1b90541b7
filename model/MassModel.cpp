// SPDX-License-Identifier: GPL-3.0-or-later
#include "MassModel.h"

#include "Bessel.h"
#include "Constants.h"
#include "Gas.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace constants;

// The factors are grouped as (2π × Σ0) × aD² because the last bits of an extended-precision
// product depend on the order of multiplication.
long double TotalDiskMass(const ModelState& s)
{
    return (TwoPi * s.Sigma0) * (s.DiskScale * s.DiskScale);
}

long double DiskMassWithin(const ModelState& s, long double r)
{
    // At r = aD, e is about 0.368 and the bracket about 0.264 aD, so some 26 % of TotalDiskMass
    // lies within one scale length.
    const long double aD = s.DiskScale;
    const long double e = std::exp(-r / aD);
    return (aD - e * (r + aD)) * ((TwoPi * s.Sigma0) * aD);
}

namespace {

// The Bessel argument y = r/(2aD), rounded to double.
double DiskArgument(const ModelState& s, long double r)
{
    return static_cast<double>(r / (s.DiskScale * 2));
}

long double DiskVelocityFromTerm(const ModelState& s, double y, long double term)
{
    // The double that went into the Bessel term is widened before squaring, so the square is
    // formed in 80 bits but from the same rounded y as the term.
    const long double yl = y;
    return std::sqrt(term * (((FourPiG * s.Sigma0) * s.DiskScale) * (yl * yl)));
}

// Radii per batch of Bessel terms; a plot's 626 columns take a few.
constexpr std::size_t Batch = 128;

}  // namespace

long double DiskVelocity(const ModelState& s, long double r)
{
    const double y = DiskArgument(s, r);
    return DiskVelocityFromTerm(s, y, bessel::DiskBesselTerm(y));
}

void DiskVelocities(const ModelState& s, std::span<const long double> r, std::span<long double> v)
{
    // The buffers have a fixed size, so r is worked through in slices: 626 radii make four of 128
    // and a last one of 114. Results go to the same indices in v, which must therefore be at least
    // as long as r.
    std::array<double, Batch> y;
    std::array<long double, Batch> terms;
    for (std::size_t first = 0; first < r.size(); first += Batch) {
        const std::size_t count = std::min(Batch, r.size() - first);
        for (std::size_t k = 0; k < count; ++k)
            y[k] = DiskArgument(s, r[first + k]);
        bessel::DiskBesselTerms(std::span(y).first(count), std::span(terms).first(count));
        for (std::size_t k = 0; k < count; ++k)
            v[first + k] = DiskVelocityFromTerm(s, y[k], terms[k]);
    }
}

long double HaloMassWithin(const ModelState& s, long double r)
{
    const long double rho0 = s.HaloDensity;
    // Without density the profile is not consulted, so the halo scale does not matter here.
    if (rho0 == 0)
        return 0;
    return Entry(s.Halo).enclosedMass(rho0, s.HaloScale, r);
}

long double HaloVelocityFromMass(long double r, long double haloMass)
{
    return std::sqrt(haloMass * G / r);
}

long double HaloVelocity(const ModelState& s, long double r)
{
    return HaloVelocityFromMass(r, HaloMassWithin(s, r));
}

long double TotalVelocityFromMasses(long double r, long double diskVelocity, long double haloMass,
                                    long double gasMass)
{
    // This is the mass a sphere would need to give the disk's speed at r, not DiskMassWithin: a
    // flat disk pulls differently from a sphere of the same enclosed mass. Adding such masses adds
    // the squares of the speeds, so 100 m/s from the disk and 100 m/s from the halo make about 141
    // m/s.
    const long double md = diskVelocity * diskVelocity * r / G;
    const long double mass = md + haloMass + gasMass;
    // Only a gas that pulls outward can make it negative: then nothing holds the orbit.
    return std::sqrt((mass < 0 ? 0 : mass) * G / r);
}

long double TotalVelocity(const ModelState& s, long double r)
{
    return TotalVelocityFromMasses(r, DiskVelocity(s, r), HaloMassWithin(s, r), GasMassWithin(s, r));
}

long double TotalMassWithin(const ModelState& s, long double r)
{
    // Here the disk counts with its real enclosed mass, not the equivalent one used for the
    // velocity.
    const long double baryonsAndHalo = DiskMassWithin(s, r) + HaloMassWithin(s, r);
    return s.Gas ? baryonsAndHalo + s.Gas->MassWithin(r) : baryonsAndHalo;
}

long double GasMassWithin(const ModelState& s, long double r)
{
    return s.Gas ? s.Gas->MassWithin(r) : 0;
}
