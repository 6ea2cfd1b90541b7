// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Parameters.h"

#include <array>
#include <cstddef>
#include <string_view>

enum class PresetKind { Start, IsothermalExample, NfwExample };

// The constant record of one galaxy.
struct GalaxyProfile {
    std::string_view name;             // "NGC 3198", also the caption of its radio button
    std::string_view radioButton;      // "RadioButton6" .. "RadioButton9"
    long double radius;                // m; the halo mass of the budget is taken here
    double VelocityScale;              // pixels per m/s on its velocity chart
    int velocityChart;                 // 2 .. 5: Image2 .. Image5
    std::string_view darkMatterLabel;  // caption of Label9
    SliderPositions startPreset;       // disk only (ρ0 = 0)
    SliderPositions isothermalExample;
    SliderPositions nfwExample;
    std::string_view sparcName;        // its SPARC mass model, for the gas: "NGC3198"
    double distance;                   // Mpc, the distance the classroom's data assume
};

inline constexpr std::size_t GalaxyCount = 4;

// NGC 3198, NGC 6503, NGC 2403, NGC 2903, in the order of their radio buttons.
const std::array<GalaxyProfile, GalaxyCount>& Galaxies();

// The galaxy of that name ("NGC 3198" or "3198"); nullptr for an unknown one.
const GalaxyProfile* FindGalaxy(std::string_view name);

SliderPositions Preset(const GalaxyProfile& galaxy, PresetKind kind);

// The scale every window starts with, before a galaxy is chosen.
inline constexpr double InitialVelocityScale = 0.00238;

// The picture shown in mass mode, whatever the galaxy.
inline constexpr int MassChart = 6;
