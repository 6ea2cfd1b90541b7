// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartGeometry.h"
#include "ClassroomHalo.h"
#include "Parameters.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// A preset: the disk-only start (no profile) or the fit example of a halo profile.
using PresetKind = std::optional<HaloProfile>;
inline constexpr PresetKind StartPreset = std::nullopt;

// The constant record of one galaxy.
struct GalaxyProfile {
    std::string_view name;             // "NGC 3198"
    long double radius;                // m; the halo mass of the budget is taken here
    ChartScale velocityChart;          // its velocity chart; plotScale is its VelocityScale
    int radiusKpc;                     // the same radius, as the window names it
    SliderPositions startPreset;       // disk only (ρ0 = 0)
    // The fit examples, indexed by halo profile (Index(HaloProfile)).
    std::array<SliderPositions, HaloProfileCount> examples;
    std::string_view sparcName;        // its SPARC mass model, for the gas: "NGC3198"
    double distance;                   // Mpc, the distance the classroom's data assume
};

inline constexpr std::size_t GalaxyCount = 4;

// NGC 3198, NGC 6503, NGC 2403, NGC 2903, in the order the window lists them.
const std::array<GalaxyProfile, GalaxyCount>& Galaxies();

// The galaxy of that name ("NGC 3198", or "3198" without the catalogue's prefix); nullptr for an
// unknown one.
const GalaxyProfile* FindGalaxy(std::string_view name);

SliderPositions Preset(const GalaxyProfile& galaxy, PresetKind kind);

// The halo profile chosen with a preset: the example's own, the isothermal sphere for Start.
HaloProfile PresetProfile(PresetKind kind);

// Where a galaxy stands in Galaxies().
std::size_t GalaxyIndex(const GalaxyProfile& galaxy);
