// SPDX-License-Identifier: GPL-3.0-or-later
#include "Examples.h"

#include "ModelUpdate.h"

std::string Example::Name() const
{
    return std::string(galaxy->name) + (Profile() == HaloProfile::Isothermal ? "/isothermal" : "/NFW");
}

ModelState Example::State() const
{
    return StateAt(*galaxy, Positions(), Profile());
}

std::vector<Example> FitExamples()
{
    std::vector<Example> examples;
    for (const GalaxyProfile& galaxy : Galaxies()) {
        // Each galaxy yields two neighbouring entries, isothermal first. The loop variable above
        // is a reference, so the stored pointer refers to the catalogue's own element, which must
        // outlive the examples.
        for (const PresetKind kind : {HaloProfile::Isothermal, HaloProfile::Nfw})
            examples.push_back({&galaxy, kind});
    }
    return examples;
}
