// SPDX-License-Identifier: GPL-3.0-or-later
#include "Examples.h"

std::string Example::Name() const
{
    return std::string(galaxy->name) + (Isothermal() ? "/isothermal" : "/NFW");
}

ModelState Example::State() const
{
    const SliderPositions p = Positions();
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(p.p1, p.p2, p.p3, p.p4, Isothermal()));
    s.VelocityScale = galaxy->VelocityScale;
    return s;
}

std::vector<Example> FitExamples()
{
    std::vector<Example> examples;
    for (const GalaxyProfile& galaxy : Galaxies()) {
        for (const PresetKind kind : {PresetKind::IsothermalExample, PresetKind::NfwExample})
            examples.push_back({&galaxy, kind});
    }
    return examples;
}
