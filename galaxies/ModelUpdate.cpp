// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelUpdate.h"

DisplayTexts UpdateModel(ModelState& s, const SliderPositions& positions, bool isothermal,
                         const GalaxyProfile& galaxy, std::string_view separator)
{
    ApplyParameters(s, ParametersFromPositions(positions.p1, positions.p2, positions.p3,
                                               positions.p4, isothermal));
    DisplayTexts texts;
    texts.parameters = ParameterTexts(s, separator);
    ComputeMassBudget(s, galaxy.radius);
    texts.masses = MassTexts(s, separator);
    texts.shares = ShareTexts(s);
    return texts;
}
