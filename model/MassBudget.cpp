// SPDX-License-Identifier: GPL-3.0-or-later
#include "MassBudget.h"

#include "Constants.h"
#include "Domain.h"
#include "Gas.h"
#include "MassModel.h"
#include "NumberFormat.h"
#include "Rounding.h"

using namespace constants;

// Fills the mass fields that MassTexts and ShareTexts read, so it has to run before them and again
// after a parameter changes. An undefined part counts as 0 in the total; the gas mass may be
// negative and then lowers it.
void ComputeMassBudget(ModelState& s, long double galaxyRadius)
{
    s.HaloMass = HaloDefined(s) ? HaloMassWithin(s, galaxyRadius) : 0;
    s.DiskMass = DiskDefined(s) ? TotalDiskMass(s) : 0;
    s.TotalMass = s.DiskMass + s.HaloMass;
    s.GasMass = s.Gas ? s.Gas->MassWithin(galaxyRadius) : 0;
    if (s.Gas)
        s.TotalMass += s.GasMass;
}

MassTextPair MassTexts(const ModelState& s, std::string_view separator)
{
    const auto text = [&](bool defined, long double mass) {
        return defined ? FormatFixed(mass / BillionSolarMasses, 3, 1, separator)
                       : std::string(UndefinedText);
    };
    // Without gas its text is empty, not a dash, which keeps absent apart from undefined.
    return {text(DiskDefined(s), s.DiskMass), text(HaloDefined(s), s.HaloMass),
            s.Gas ? text(true, s.GasMass) : std::string()};
}

ShareTextPair ShareTexts(ModelState& s)
{
    const std::string gasUndefined = s.Gas ? UndefinedText : "";
    // One undefined part voids every share, because the total lacks it. The percentages are reset
    // so that no earlier values remain in s.
    if (!DiskDefined(s) || !HaloDefined(s)) {
        s.HaloPercent = 0;
        s.DiskPercent = 0;
        s.GasPercent = 0;
        return {UndefinedText, UndefinedText, gasUndefined};
    }
    // Each share is rounded on its own, so the figures need not add up to 100.
    s.HaloPercent = Round(s.HaloMass / s.TotalMass * 100);
    s.DiskPercent = Round(s.DiskMass / s.TotalMass * 100);
    s.GasPercent = s.Gas ? Round(s.GasMass / s.TotalMass * 100) : 0;
    return {std::to_string(s.HaloPercent) + " %", std::to_string(s.DiskPercent) + " %",
            s.Gas ? std::to_string(s.GasPercent) + " %" : std::string()};
}
