// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ClassroomSession.h"
#include "ChartPicture.h"
#include "OptionParser.h"
#include "Plotter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A physical value given for a slider (--sigma0 …), in the unit its box shows.
struct PhysicalValue {
    std::string text;  // as given, for the summary
    int position;      // the slider's position nearest to it
};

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
    std::string svg;
    std::string pdf;
    bool observed = false;  // JSON and CSV give the observed points with the curves at their radii
    bool legend = false;    // the pictures name their curves in a band below the chart
    const ChartBackground* background = &ChartBackgrounds()[0];
    // --sigma0, --disk-scale, --halo-density, --halo-scale: each sets its slider to the
    // nearest position, after the preset or --positions
    std::array<std::optional<PhysicalValue>, 4> physical;
    // --setting FILE: the whole setting from a saved file, in place of the options above
    std::optional<ClassroomSetting> setting;
    bool help = false;
    bool helpAll = false;   // --help with the options for worksheets
};

struct ParseResult {
    ExportOptions options;
    std::string error;  // empty when the arguments are sound
};

ParseResult ParseOptions(int argc, char** argv);

// The summary's line for a physical value: the option, the slider and the position it took,
// and the value that position stands for as its box shows it.
std::string PhysicalRoundingText(std::size_t slider, const PhysicalValue& given, const std::string& shown);

// --decimal-separator: one character (a whole UTF-8 sequence) that every output can carry, not a
// digit, sign, "E", quote or control character; the CSV field separator adapts to it.
Option DecimalSeparator(std::string& target);
// The separator of the locale, for when none was given.
std::string LocaleSeparator();

// Refusals both option sets give.
std::string PngToStandardOutputText();
std::string UnknownHaloText(std::string_view value, std::string_view keywords);

// A number as a script or a person writes it: with a point, or with the locale's decimal mark
// where that is another single one (German "0,5"); none for anything else.
std::optional<double> ParseNumber(std::string_view text);

// A picture file for one format ("PNG", "SVG", "PDF"): a name whose extension asks for
// another picture format is refused, never written in the wrong one.
Option PictureFileName(std::string_view name, std::string_view format, std::string& target);

// The --help text of the classroom options, and the line that points to it after an error.
std::string UsageText();
// The options --help-all adds: worksheets, pictures and settings.
std::string MoreUsageText();
std::string UsageHint();
