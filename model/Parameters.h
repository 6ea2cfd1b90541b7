// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

#include <array>
#include <string>
#include <string_view>

// The integer range and steps of one parameter slider.
struct SliderRange {
    int minimum;
    int maximum;
    int pageStep;
    int startPosition;
};

// The four sliders, in order: Σ0, aD, ρ0, aH.
inline constexpr std::array<SliderRange, 4> SliderRanges{{
    {1, 450, 10, 120},
    {-240, 600, 10, 34},
    {-1000, 2500, 5, -1000},
    {-600, 2500, 10, -245},
}};

// Positions of the four sliders: Σ0, aD, ρ0, aH.
struct SliderPositions {
    int p1;
    int p2;
    int p3;
    int p4;
    friend bool operator==(const SliderPositions&, const SliderPositions&) = default;
};

struct Parameters {
    long double Sigma0;       // kg/m²:  p1 / 100
    long double DiskScale;    // m:      (p2 / 200 + 1) × 2200 × parsec
    long double HaloDensity;  // kg/m³:  (p3 / 1000 + 1) × 1.01e-21
    long double HaloScale;    // m:      (p4 / 500 + 1) × 5300 × parsec
    HaloProfile Halo;
};

Parameters ParametersFromPositions(const SliderPositions& positions, HaloProfile halo);

// The same mapping for positions between the integers, as a fit moves through them.
Parameters ParametersFromPositionValues(const std::array<long double, 4>& positions, HaloProfile halo);

// Where slider `slider` (0 .. 3: Σ0, aD, ρ0, aH) would stand for a parameter value in the
// units of Parameters, between the integers: the inverse of ParametersFromPositionValues.
long double PositionValueOf(std::size_t slider, long double value);

// Writes the parameters into the state's parameter fields.
void ApplyParameters(ModelState& s, const Parameters& p);

// The texts of Σ0, aD, ρ0 and aH as their boxes show them.
std::array<std::string, 4> ParameterTexts(const ModelState& s, std::string_view separator);
