// SPDX-License-Identifier: GPL-3.0-or-later
#include "Parameters.h"

#include "Constants.h"
#include "NumberFormat.h"

using namespace constants;

Parameters ParametersFromPositionValues(long double p1, long double p2, long double p3,
                                        long double p4, bool isothermal)
{
    return {
        p1 / 100,
        ((p2 / 200 + 1) * DiskScaleUnitPc) * Parsec,
        (p3 / 1000 + 1) * HaloDensityUnit,
        ((p4 / 500 + 1) * HaloScaleUnitPc) * Parsec,
        isothermal,
    };
}

Parameters ParametersFromPositions(int p1, int p2, int p3, int p4, bool isothermal)
{
    return ParametersFromPositionValues(p1, p2, p3, p4, isothermal);
}

void ApplyParameters(ModelState& s, const Parameters& p)
{
    s.Sigma0 = p.Sigma0;
    s.DiskScale = p.DiskScale;
    s.HaloDensity = p.HaloDensity;
    s.HaloScale = p.HaloScale;
    s.IsothermalHalo = p.IsothermalHalo;
}

std::array<std::string, 4> ParameterTexts(const ModelState& s, std::string_view separator)
{
    return {
        FormatFixed(s.Sigma0, 3, 2, separator),
        FormatFixed(s.DiskScale / Kiloparsec, 5, 2, separator),
        FormatExponent(s.HaloDensity, 3, 2, separator),
        FormatFixed(s.HaloScale / Kiloparsec, 5, 2, separator),
    };
}
