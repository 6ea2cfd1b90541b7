// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ModelState.h"

#include <string>
#include <vector>

// A fit example of the catalogue, as the benchmarks name and set it.
struct Example {
    const GalaxyProfile* galaxy;
    PresetKind kind;

    HaloProfile Profile() const { return PresetProfile(kind); }
    SliderPositions Positions() const { return Preset(*galaxy, kind); }
    // "NGC 3198/isothermal"
    std::string Name() const;
    // The parameters and the budget, as after the example's button.
    ModelState State() const;
};

// The isothermal and the NFW example of every galaxy.
std::vector<Example> FitExamples();
