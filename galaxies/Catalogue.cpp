// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

const std::array<GalaxyProfile, GalaxyCount>& Galaxies()
{
    static constexpr std::array<GalaxyProfile, GalaxyCount> galaxies{{
        {"NGC 3198", "RadioButton6", 9.2570334e20L, 0.00238, 2, "Dunkle Materie (bis 30 kpc)",
         {138, 39, -1000, 105}, {138, 39, -233, 105}, {115, 42, -830, 1950}, "NGC3198", 9.36},
        {"NGC 6503", "RadioButton7", 6.78849116e20L, 0.00238, 3, "Dunkle Materie (bis 22 kpc)",
         {160, -65, -1000, -121}, {160, -65, 129, -121}, {130, -82, -446, 552}, "NGC6503", 5.94},
        {"NGC 2403", "RadioButton8", 6.1713556e20L, 0.00238, 4, "Dunkle Materie (bis 20 kpc)",
         {104, -14, -1000, -196}, {104, -14, 1106, -196}, {84, 7, -776, 1396}, "NGC2403", 3.25},
        {"NGC 2903", "RadioButton9", 7.40562672e20L, 0.001904, 5, "Dunkle Materie (bis 24 kpc)",
         {430, -41, -1000, -184}, {430, -41, 2465, -184}, {430, -51, -342, 940}, "NGC2903", 6.40},
    }};
    return galaxies;
}

const GalaxyProfile* FindGalaxy(std::string_view name)
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        if (name == galaxy.name || name == galaxy.name.substr(4))
            return &galaxy;
    }
    return nullptr;
}

SliderPositions Preset(const GalaxyProfile& galaxy, PresetKind kind)
{
    switch (kind) {
    case PresetKind::Start:
        return galaxy.startPreset;
    case PresetKind::IsothermalExample:
        return galaxy.isothermalExample;
    case PresetKind::NfwExample:
        return galaxy.nfwExample;
    }
    return galaxy.startPreset;
}
