// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClassroomHalo.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The shapes of the model curves in double precision, several columns side by side, built
// once for each instruction set and chosen at run time. Each shape is the curve without its
// density factor (Σ0 or ρ0), so that it depends only on one scale length. They are estimates:
// the plotter rounds them to rows only where the rounding is certain (see galaxies/Curves.cpp) and
// takes the extended-precision model elsewhere.
namespace kernel {

enum class InstructionSet { Sse2, Avx2Fma, Avx512 };

// A curve's pixel values p = scale · f(aFactor·a + bFactor·b + c) at each column, f the square
// root (velocities from their squares) or the identity (masses). a and b are the positive
// parts, c the part of either sign or none.
struct RowTerms {
    const double* a;
    double aFactor;
    const double* b;
    double bFactor;
    const double* c;  // may be null
    const double* y;  // the disk Bessel argument of each column's bound, 0 where none enters
    bool root;
    double scale;
};

// How far an estimate may lie from the extended-precision value: condition·|p|·(base +
// perY2·y²) + absolute, condition = (|a part| + |c|)/|sum| (1 without c); no estimate counts
// with |p| ≥ limit or y > largestArgument.
struct RowBound {
    double base;
    double perY2;
    double absolute;
    double largestArgument;
    double limit;
};

// The row of a column whose rounding the estimate cannot decide.
inline constexpr std::int32_t UncertainRow = std::numeric_limits<std::int32_t>::min();

struct Shapes {
    // vd²/Σ0 (m⁴ s⁻² kg⁻¹) of the disk of scale length aD > 0 at the radii r (m), and the
    // Bessel argument y = r/(2aD) of each.
    void (*diskVelocitySquared)(const double* r, std::size_t n, double aD, double* shape, double* y);
    // M_halo/ρ0 (m³) of a halo profile of scale length aH in its domain.
    void (*haloMass)(const double* r, std::size_t n, double aH, HaloProfile profile, double* shape);
    // M_disk(r)/Σ0 (m²) of the disk of scale length aD > 0.
    void (*diskMass)(const double* r, std::size_t n, double aD, double* shape);
    // The rows zeroRow − Round(p) of n columns where the bound leaves the rounding certain,
    // UncertainRow elsewhere; returns whether any is uncertain.
    bool (*rows)(const RowTerms& terms, const RowBound& bound, std::int32_t zeroRow, std::size_t n,
                 std::int32_t* rows);
};

// The set in use: the best the processor and the system support, or the one named by the
// environment variable ROTATIONSKURVEN_SIMD ("sse2", "avx2", "avx512") where supported.
InstructionSet Active();
const Shapes& ActiveShapes();

bool Supported(InstructionSet set);
// The shapes of one set; the set must be supported.
const Shapes& ShapesFor(InstructionSet set);

std::string_view Name(InstructionSet set);
std::optional<InstructionSet> ParseInstructionSet(std::string_view name);

}  // namespace kernel
