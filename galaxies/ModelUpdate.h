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
    std::array<std::string, 4> parameters;  // Edit1 .. Edit4
    MassTextPair masses;                    // Edit5, Edit8
    ShareTextPair shares;                   // Edit6, Edit7
    friend bool operator==(const DisplayTexts&, const DisplayTexts&) = default;
};

// The parameter step of every recompute: the halo flag and the four parameters from the
// slider positions, the budget of the galaxy and the shares, with their texts.
DisplayTexts UpdateModel(ModelState& s, const SliderPositions& positions, bool isothermal,
                         const GalaxyProfile& galaxy, std::string_view separator);
