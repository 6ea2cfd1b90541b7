// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ChartGeometry.h"
#include "ModelState.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class CurveMode { Velocity, Mass };

// The chart a mode shows for a galaxy: its velocity chart, or the mass chart.
ChartGeometry ChartFor(const GalaxyProfile& galaxy, CurveMode mode);

struct Pen {
    int width;
    std::uint32_t rgb;  // 0xRRGGBB
    friend bool operator==(const Pen&, const Pen&) = default;
};

inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t Blue = 0x0000FF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Green = 0x00A000;  // the MOND comparison curve
inline constexpr std::uint32_t Teal = 0x00929C;   // the gas

// One polyline: from (1, ZeroRow) a line to (i, rows[i − first]) for i = first .. 626.
struct Curve {
    std::string_view name;  // "disk", "halo", "gas", "total" or "mond"
    Pen pen;
    int first;
    std::vector<std::int32_t> rows;
    friend bool operator==(const Curve&, const Curve&) = default;
};

// One curve's model values for i = first .. 626: m/s in velocity mode, kg in mass mode.
struct CurveSamples {
    std::string_view name;
    Pen pen;
    int first;
    std::vector<long double> values;
};

// The model values of the mode's curves in drawing order, leaving out those the model cannot
// compute. With `mond`, velocity mode adds the MOND curve of the disk alone ("mond", green):
// of `mondModel`'s disk where one is given (MOND's own fitted disk; the gas is `s`'s), else of
// `s`'s.
// With the gas on, its curve ("gas", teal, signed) follows the halo's where the components are
// drawn, and the total and MOND curves include it.
std::vector<CurveSamples> SampleCurves(const ModelState& s, CurveMode mode, bool showComponents,
                                       bool mond = false, const ModelState* mondModel = nullptr);

// The velocity curves of SampleCurves at any radii (m) instead of the chart's columns, each
// with a value for every radius; `first` numbers the first radius.
std::vector<CurveSamples> VelocityCurvesAt(const ModelState& s, std::span<const long double> radii, int first,
                                           bool showComponents, bool mond = false,
                                           const ModelState* mondModel = nullptr);

// The rows of SampleCurves on the galaxy's chart of that mode (ChartGeometry::PlotRow), each
// exactly that of the extended-precision value. Estimated in double precision from shapes kept
// per scale length, and computed in extended precision where the estimate cannot decide the
// rounding; the gas and MOND curves always are.
std::vector<Curve> ComputeCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
                                 bool showComponents, bool mond = false, const ModelState* mondModel = nullptr);

// The rows of SampleCurves computed in extended precision throughout, which ComputeCurves
// equals row for row; for the checks of the estimates.
std::vector<Curve> ExtendedPrecisionCurves(const ModelState& s, const GalaxyProfile& galaxy, CurveMode mode,
                                           bool showComponents, bool mond = false,
                                           const ModelState* mondModel = nullptr);

// How far an estimate p (pixels) of a value may lie from its extended-precision value, for a
// disk Bessel argument y (0 where the curve has none) and a sum whose parts add up to
// `condition` times its size; see Curves.cpp for the derivation.
double EstimateBound(double p, double y, double condition = 1);
