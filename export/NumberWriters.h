// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the export tool writes a number into JSON, CSV, the summary and its messages, for both
// the classroom options and galaxies from files. The files are written in the C locale's
// LC_NUMERIC, which the tool sets after reading its options.

#include <cstdint>
#include <string>

// JSON: every digit a double holds (printf's %.17g), as the classroom's fits are written.
std::string JsonAllDigits(double value);
// JSON: the shortest text that reads back the same double; null where it is not finite.
std::string JsonNumber(double value);
// A pen's colour: "#rrggbb".
std::string HexColour(std::uint32_t rgb);
// printf's %g in the locale of the moment: a bound in a message about an option.
std::string PlainNumber(double value);

// The tables' precision: printf's default, six significant digits.
constexpr int CellDigits = 6;

// A number a reader sees with the decimal separator in place of the point: printf's %.Ng to
// `significant` digits, or %.Nf to `decimals` places; empty where the value is not finite, a
// cell left blank.
std::string Localised(long double value, const std::string& separator, int significant = CellDigits);
std::string LocalisedFixed(long double value, const std::string& separator, int decimals);
