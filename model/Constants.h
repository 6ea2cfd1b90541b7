// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every constant exactly as the model uses it; extended precision unless said.
namespace constants {

// The original program's parsec, to which the classroom pictures and every pixel are
// calibrated: 7 × 10⁻⁸ above the IAU's that the general model uses (units::KiloparsecMetres).
inline constexpr long double Parsec = 3.0856778e16L;                   // m
inline constexpr long double Kiloparsec = 3.0856778e19L;               // m
inline constexpr long double G = 6.674e-11L;                           // m³ kg⁻¹ s⁻²
inline constexpr long double FourPiG = 8.386795748023312e-10L;         // m³ kg⁻¹ s⁻²
inline constexpr long double TwoPi = 6.283185307179586L;
inline constexpr long double FourPi = 12.566370614359172L;
inline constexpr long double BillionSolarMasses = 1.989e39L;           // kg
inline constexpr long double HaloDensityUnit = 1.01e-21L;              // kg/m³ at halo density position 0
inline constexpr long double DiskScaleUnitPc = 2200;                   // pc at disk scale position 0
inline constexpr long double HaloScaleUnitPc = 5300;                   // pc at halo scale position 0

}  // namespace constants
