// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The density laws of the classroom model's dark-matter halo, in its 80-bit arithmetic (the
// general model has its own double-precision table, HaloProfiles.h). Everything that differs
// between them is one entry of HaloProfiles(); the rest looks the entry up, never branches.
enum class HaloProfile { Isothermal, Nfw };

// Why a part of the model cannot be computed. The model reports codes; the window and the
// export tool word them (see the texts library).
enum class Notice {
    DiskScaleNotPositive,  // aD ≤ 0
    HaloScaleZero,         // aH = 0 with a halo
    NfwScaleNotPositive,   // aH < 0 with the NFW profile
};

struct HaloProfileEntry {
    HaloProfile profile;
    // In export options and files: "isothermal", "nfw".
    std::string_view keyword;
    // M(r) in kg within r (m) for ρ0 (kg/m³, not 0) and aH (m) in the profile's domain, in the
    // classroom model's 80-bit arithmetic and order of operations.
    long double (*enclosedMass)(long double rho0, long double aH, long double r);
    // The notice for aH < 0; none where the profile is computed for a negative scale as well.
    std::optional<Notice> negativeScaleNotice;
};

inline constexpr std::size_t HaloProfileCount = 2;

// In the order of the window's buttons.
const std::array<HaloProfileEntry, HaloProfileCount>& HaloProfiles();

const HaloProfileEntry& Entry(HaloProfile profile);

// The profile with that keyword; none for an unknown one.
std::optional<HaloProfile> HaloProfileByKeyword(std::string_view keyword);

// The position of a profile in HaloProfiles(), for tables indexed by profile.
constexpr std::size_t Index(HaloProfile profile)
{
    return static_cast<std::size_t>(profile);
}
