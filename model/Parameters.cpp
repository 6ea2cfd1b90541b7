// SPDX-License-Identifier: GPL-3.0-or-later
#include "Parameters.h"

#include "Constants.h"
#include "NumberFormat.h"

using namespace constants;

// Maps slider positions linearly to physical parameters and back, and copies and formats them.
// Integer positions are widened to long double and take the same formula as a fit's fractional
// ones, so equal positions give equal parameters. ApplyParameters writes only the five input
// fields of the state; masses and percentages computed from earlier inputs stay until they are
// computed again.
Parameters ParametersFromPositionValues(const std::array<long double, 4>& p, HaloProfile halo)
{
    return {
        p[0] / 100,
        ((p[1] / 200 + 1) * DiskScaleUnitPc) * Parsec,
        (p[2] / 1000 + 1) * HaloDensityUnit,
        ((p[3] / 500 + 1) * HaloScaleUnitPc) * Parsec,
        halo,
    };
}

Parameters ParametersFromPositions(const SliderPositions& p, HaloProfile halo)
{
    return ParametersFromPositionValues({static_cast<long double>(p.p1), static_cast<long double>(p.p2),
                                         static_cast<long double>(p.p3), static_cast<long double>(p.p4)},
                                        halo);
}

long double PositionValueOf(std::size_t slider, long double value)
{
    // Each parameter is (p / divisor + offset) × unit, as ParametersFromPositionValues has it.
    struct Mapping {
        long double divisor;
        long double offset;
        long double unit;
    };
    static constexpr Mapping mappings[] = {
        {100, 0, 1},
        {200, 1, DiskScaleUnitPc * Parsec},
        {1000, 1, HaloDensityUnit},
        {500, 1, HaloScaleUnitPc * Parsec},
    };
    // The index is not checked, so it must be 0 to 3. The next line undoes the mapping in reverse
    // order: for Σ0, (1.2 / 1 − 0) × 100 gives position 120.
    const Mapping& m = mappings[slider];
    return (value / m.unit - m.offset) * m.divisor;
}

void ApplyParameters(ModelState& s, const Parameters& p)
{
    s.Sigma0 = p.Sigma0;
    s.DiskScale = p.DiskScale;
    s.HaloDensity = p.HaloDensity;
    s.HaloScale = p.HaloScale;
    s.Halo = p.Halo;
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
