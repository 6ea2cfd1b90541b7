// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelUpdate.h"

// Builds a fresh model state from slider positions, in the order parameters, gas, mass budget, and
// formats the display texts from the finished state.
ModelState StateAt(const GalaxyProfile& galaxy, const SliderPositions& positions, HaloProfile profile,
                   const GasComponent* gas)
{
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(positions, profile));
    s.Gas = gas;
    ComputeMassBudget(s, galaxy.radius);
    return s;
}

DisplayTexts UpdateModel(ModelState& s, const SliderPositions& positions, HaloProfile profile,
                         const GalaxyProfile& galaxy, std::string_view separator)
{
    // The argument s.Gas is read before the assignment replaces s, so the gas pointer survives the
    // rebuild.
    s = StateAt(galaxy, positions, profile, s.Gas);
    DisplayTexts texts;
    texts.parameters = ParameterTexts(s, separator);
    texts.masses = MassTexts(s, separator);
    texts.shares = ShareTexts(s);
    return texts;
}
