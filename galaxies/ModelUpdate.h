// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "MassBudget.h"
#include "ModelState.h"
#include "Parameters.h"

#include <array>
#include <string>
#include <string_view>

// The eight texts of the parameter and mass-budget boxes.
struct DisplayTexts {
    std::array<std::string, 4> parameters;  // Σ0, aD, ρ0, aH
    MassTextPair masses;                    // disk, halo (and gas)
    ShareTextPair shares;                   // halo, disk (and gas)
    friend bool operator==(const DisplayTexts&, const DisplayTexts&) = default;
};

// The model of a galaxy at slider positions with a halo profile, and its gas when one is given:
// its parameters and the mass budget within the galaxy's radius.
ModelState StateAt(const GalaxyProfile& galaxy, const SliderPositions& positions, HaloProfile profile,
                   const GasComponent* gas = nullptr);

// The parameter step of every recompute: StateAt with the gas `s` holds, then the shares, with
// the texts of all.
DisplayTexts UpdateModel(ModelState& s, const SliderPositions& positions, HaloProfile profile,
                         const GalaxyProfile& galaxy, std::string_view separator);
