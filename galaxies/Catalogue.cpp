// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

namespace {

constexpr long double MetresPerSecondPerKmS = 1000;
// The last curve sample, plot column 626, lands on this picture column: 626 + 61 = 687.
constexpr int FrameRight = 687;

// VelocityScale is a double, 2.38 rows per km/s (see ChartGeometry.h); NGC 2903's is four
// fifths of it for its axis to 250 km/s. NGC 6503's picture has its right frame line one
// column further out.
constexpr ChartScale Narrow{200, MetresPerSecondPerKmS, 0.00238, FrameRight};
constexpr ChartScale NarrowWideFrame{200, MetresPerSecondPerKmS, 0.00238, FrameRight + 1};
constexpr ChartScale Wide{250, MetresPerSecondPerKmS, 0.001904, FrameRight};

}  // namespace

const std::array<GalaxyProfile, GalaxyCount>& Galaxies()
{
    // Each radius is radiusKpc in metres: 30 × 3.0856778e19 = 9.2570334e20 for NGC 3198. A start
    // preset repeats the galaxy's first example except for the third slider, which sits at −1000
    // for no halo.
    static constexpr std::array<GalaxyProfile, GalaxyCount> galaxies{{
        {"NGC 3198", 9.2570334e20L, Narrow, 30,
         {138, 39, -1000, 105}, {{{138, 39, -233, 105}, {115, 42, -830, 1950}}}, "NGC3198", 9.36},
        {"NGC 6503", 6.78849116e20L, NarrowWideFrame, 22,
         {160, -65, -1000, -121}, {{{160, -65, 129, -121}, {130, -82, -446, 552}}}, "NGC6503", 5.94},
        {"NGC 2403", 6.1713556e20L, Narrow, 20,
         {104, -14, -1000, -196}, {{{104, -14, 1106, -196}, {84, 7, -776, 1396}}}, "NGC2403", 3.25},
        {"NGC 2903", 7.40562672e20L, Wide, 24,
         {430, -41, -1000, -184}, {{{430, -41, 2465, -184}, {430, -51, -342, 940}}}, "NGC2903", 6.40},
    }};
    return galaxies;
}

std::size_t GalaxyIndex(const GalaxyProfile& galaxy)
{
    // The distance between two pointers into one array, so the argument must be an element of
    // Galaxies() itself; a copy has no valid index.
    return static_cast<std::size_t>(&galaxy - Galaxies().data());
}

const GalaxyProfile* FindGalaxy(std::string_view name)
{
    constexpr std::string_view Prefix = "NGC ";
    for (const GalaxyProfile& galaxy : Galaxies()) {
        // Whole names match, case included; testing the prefix first keeps the start of substr
        // inside the name.
        if (name == galaxy.name || (galaxy.name.starts_with(Prefix) && name == galaxy.name.substr(Prefix.size())))
            return &galaxy;
    }
    return nullptr;
}

SliderPositions Preset(const GalaxyProfile& galaxy, PresetKind kind)
{
    // Asks whether a profile is present, not which one, so no profile's example is mistaken for
    // the start.
    return kind ? galaxy.examples[Index(*kind)] : galaxy.startPreset;
}

HaloProfile PresetProfile(PresetKind kind)
{
    return kind.value_or(HaloProfile::Isothermal);
}
