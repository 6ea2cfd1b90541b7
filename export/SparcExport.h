// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export tool for galaxies from mass-model files: one SPARC galaxy (--sparc NAME) or a
// teacher's file (--rotmod FILE) with its curves and fits as JSON, CSV or a summary, or every
// SPARC galaxy's fits as one CSV table (--sparc all).

#include "Rotmod.h"
#include "SparcSession.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SparcOptions {
    std::string sparc;   // a galaxy's name, or "all"
    std::string rotmod;  // a file instead
    MassModel model;     // as set by the options, defaults otherwise
    bool bestFit = false;
    bool mondFit = false;
    bool mond = false;      // the MOND curve in the picture (with --mond-fit always)
    std::string separator;  // decimal separator; from the locale when empty
    std::string json;       // file name, "-" for standard output
    std::string csv;
    std::string png;
    bool help = false;
};

// True when the arguments ask for a galaxy from a mass-model file.
bool WantsSparc(int argc, char** argv);

struct SparcParse {
    SparcOptions options;
    std::string error;  // empty when the arguments are sound
};

SparcParse ParseSparcOptions(int argc, char** argv);

std::string SparcUsageText();

// One galaxy as exported: the session of the options' setting with the fits they ask for.
using GalaxyExport = SparcSnapshot;

GalaxyExport ComputeGalaxy(const GalaxyData& galaxy, const SparcOptions& options);

std::string GalaxyJson(const GalaxyExport& e);
std::string GalaxyCsv(const GalaxyExport& e, const std::string& separator);
std::string GalaxySummary(const GalaxyExport& e, const std::string& separator);
// The rotation curve as the "SPARC-Galaxien" window draws and saves it: the curves of the
// model, MOND (when shown) from the MOND fit when there is one.
std::string GalaxyPng(const GalaxyExport& e);

// Every galaxy's fits, on all cores; progress goes to standard error when it is a terminal.
std::vector<GalaxyExport> FitAll(const std::vector<GalaxyData>& galaxies, const SparcOptions& options);
std::string CatalogueCsv(const std::vector<GalaxyExport>& all, const SparcOptions& options);
std::string CatalogueSummary(const std::vector<GalaxyExport>& all, const SparcOptions& options);

// Runs the export; the exit status (0, or 2 with a message on standard error).
int RunSparcExport(int argc, char** argv);
