// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomHalo.h"

#include "Constants.h"
#include "KeywordTable.h"

#include <cmath>

using namespace constants;

namespace {

// Isothermal sphere, ρ(r) = ρ0 / (1 + (r/aH)²): M(r) = 4π·ρ0·aH²·(r − aH·arctan(r/aH)).
// Even in aH, so a negative scale gives the mirror's mass.
long double IsothermalMass(long double rho0, long double aH, long double r)
{
    const long double t = std::atan(r / aH) * aH;
    return (r - t) * ((FourPi * rho0) * (aH * aH));
}

// Navarro, Frenk & White (1996), ρ(r) = ρ0 / ((r/aH)(1 + r/aH)²):
// M(r) = 4π·ρ0·aH³·(ln((r + aH)/aH) − r/(r + aH)).
long double NfwMass(long double rho0, long double aH, long double r)
{
    const long double l = std::log((r + aH) / aH);
    return (l - r / (r + aH)) * ((((FourPi * rho0) * aH) * aH) * aH);
}

constexpr std::array<HaloProfileEntry, HaloProfileCount> Profiles{{
    {HaloProfile::Isothermal, "isothermal", IsothermalMass, std::nullopt},
    {HaloProfile::Nfw, "nfw", NfwMass, Notice::NfwScaleNotPositive},
}};

constexpr bool InEnumOrder()
{
    for (std::size_t k = 0; k < Profiles.size(); ++k) {
        if (Index(Profiles[k].profile) != k)
            return false;
    }
    return true;
}
static_assert(InEnumOrder(), "HaloProfiles() is indexed by the enum");

}  // namespace

const std::array<HaloProfileEntry, HaloProfileCount>& HaloProfiles()
{
    return Profiles;
}

const HaloProfileEntry& Entry(HaloProfile profile)
{
    return HaloProfiles()[Index(profile)];
}

std::optional<HaloProfile> HaloProfileByKeyword(std::string_view keyword)
{
    if (const HaloProfileEntry* entry = RowWithKeyword(std::span<const HaloProfileEntry>(HaloProfiles()), keyword))
        return entry->profile;
    return std::nullopt;
}
