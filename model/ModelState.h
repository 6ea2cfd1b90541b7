// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClassroomHalo.h"

#include <cstdint>
#include <limits>

// The model's arithmetic relies on the x87 80-bit extended type. WebAssembly's long double is
// the wider binary128, whose results the web build's comparison with the native one checks.
#ifndef __wasm__
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (64-bit significand)");
#endif

class GasComponent;

// The single record of the model's state; created zeroed at start.
struct ModelState {
    long double Sigma0 = 0;       // central surface density of the disk, kg/m²
    long double DiskScale = 0;    // disk scale length aD, m
    long double HaloDensity = 0;  // central halo density ρ0, kg/m³
    long double HaloScale = 0;    // halo scale length aH, m
    HaloProfile Halo = HaloProfile::Isothermal;
    long double DiskMass = 0;     // kg
    long double HaloMass = 0;     // kg, within the galaxy radius
    long double TotalMass = 0;    // kg
    std::int32_t HaloPercent = 0;
    std::int32_t DiskPercent = 0;
    // The galaxy's gas, added to the disk and halo while it is switched on; none by default.
    const GasComponent* Gas = nullptr;
    long double GasMass = 0;      // kg, within the galaxy radius
    std::int32_t GasPercent = 0;
};
