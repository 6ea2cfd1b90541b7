// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "Plotter.h"

#include <optional>
#include <string>

struct ExportOptions {
    const GalaxyProfile* galaxy = &Galaxies()[0];
    PresetKind preset = PresetKind::Start;
    std::optional<SliderPositions> positions;  // overrides the preset's
    std::optional<bool> isothermal;            // overrides the preset's halo profile
    CurveMode mode = CurveMode::Velocity;
    bool components = false;
    bool mond = false;                         // add the MOND curve of the disk alone
    bool bestFit = false;                      // fit the sliders before exporting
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

extern const char* const UsageText;
