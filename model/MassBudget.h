// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

#include <cstdint>
#include <string>
#include <string_view>

// Sets HaloMass (within the galaxy radius R, m), DiskMass (the whole disk) and TotalMass,
// in this order; with the gas on, GasMass within R too, counted in TotalMass. A part that cannot
// be computed counts as 0 kg.
void ComputeMassBudget(ModelState& s, long double galaxyRadius);

struct MassTextPair {
    std::string disk;  // DiskMass in 1e9 solar masses, fixed (3, 1)
    std::string halo;  // HaloMass likewise
    std::string gas;   // GasMass likewise, with the gas on
    friend bool operator==(const MassTextPair&, const MassTextPair&) = default;
};
MassTextPair MassTexts(const ModelState& s, std::string_view separator);

struct ShareTextPair {
    std::string halo;  // "HaloPercent %"
    std::string disk;  // "DiskPercent %"
    std::string gas;   // "GasPercent %", with the gas on
    friend bool operator==(const ShareTextPair&, const ShareTextPair&) = default;
};
// Sets HaloPercent and DiskPercent (and GasPercent with the gas on) = Round(mass / TotalMass
// × 100) and returns their texts.
ShareTextPair ShareTexts(ModelState& s);