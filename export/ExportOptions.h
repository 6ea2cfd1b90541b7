// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "OptionParser.h"
#include "Plotter.h"

#include <optional>
#include <string>
#include <string_view>

struct ExportOptions {
    const GalaxyProfile* galaxy = &Galaxies()[0];
    PresetKind preset = StartPreset;
    std::optional<SliderPositions> positions;  // overrides the preset's
    std::optional<HaloProfile> halo;           // overrides the preset's halo profile
    CurveMode mode = CurveMode::Velocity;
    bool components = false;
    bool mond = false;                         // add the MOND curve of the disk alone
    bool bestFit = false;                      // fit the sliders before exporting
    bool gas = false;                          // add the galaxy's gas, as "Gas (HI)" does
    bool mondFit = false;                      // then fit the disk under MOND, as "MOND anpassen" does
    std::string separator;                     // from the locale when empty
    std::string json;                          // file name, "-" for standard output
    std::string csv;
    std::string png;
    bool help = false;
};

struct ParseResult {
    ExportOptions options;
    std::string error;  // empty when the arguments are sound
};

ParseResult ParseOptions(int argc, char** argv);

// --decimal-separator: one character (a whole UTF-8 sequence) that every output can carry, not a
// digit, sign, "E", quote or control character; the CSV field separator adapts to it.
Option DecimalSeparator(std::string& target);
// The separator of the locale, for when none was given.
std::string LocaleSeparator();

// Refusals both option sets give.
std::string PngToStandardOutputText();
std::string UnknownHaloText(std::string_view value, std::string_view keywords);

// The --help text of the classroom options, and the line that points to it after an error.
std::string UsageText();
std::string UsageHint();
