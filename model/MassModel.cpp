// SPDX-License-Identifier: GPL-3.0-or-later
#include "MassModel.h"

#include "Bessel.h"
#include "Constants.h"

#include <cmath>

using namespace constants;

long double TotalDiskMass(const ModelState& s)
{
    return (TwoPi * s.Sigma0) * (s.DiskScale * s.DiskScale);
}

long double DiskMassWithin(const ModelState& s, long double r)
{
    const long double aD = s.DiskScale;
    const long double e = std::exp(-r / aD);
    return (aD - e * (r + aD)) * ((TwoPi * s.Sigma0) * aD);
}

long double DiskVelocity(const ModelState& s, long double r)
{
    const long double aD = s.DiskScale;
    const double y = static_cast<double>(r / (aD * 2));
    const long double yl = y;
    const long double term = bessel::DiskBesselTerm(y);
    return std::sqrt(term * (((FourPiG * s.Sigma0) * aD) * (yl * yl)));
}

long double HaloMassWithin(const ModelState& s, long double r)
{
    const long double rho0 = s.HaloDensity;
    if (rho0 == 0)
        return 0;
    const long double aH = s.HaloScale;
    if (s.IsothermalHalo) {
        const long double t = std::atan(r / aH) * aH;
        return (r - t) * ((FourPi * rho0) * (aH * aH));
    }
    const long double l = std::log((r + aH) / aH);
    return (l - r / (r + aH)) * ((((FourPi * rho0) * aH) * aH) * aH);
}

long double HaloVelocity(const ModelState& s, long double r)
{
    return std::sqrt(HaloMassWithin(s, r) * G / r);
}

long double TotalVelocityFromDisk(const ModelState& s, long double r, long double diskVelocity)
{
    const long double md = diskVelocity * diskVelocity * r / G;
    return std::sqrt((md + HaloMassWithin(s, r)) * G / r);
}

long double TotalVelocity(const ModelState& s, long double r)
{
    return TotalVelocityFromDisk(s, r, DiskVelocity(s, r));
}

long double TotalMassWithin(const ModelState& s, long double r)
{
    return DiskMassWithin(s, r) + HaloMassWithin(s, r);
}
