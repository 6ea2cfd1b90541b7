// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportOptions.h"
#include "Fit.h"
#include "ModelUpdate.h"
#include "RecordingSurface.h"

#include <QImage>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Everything one recompute of the chosen setting shows.
struct ExportData {
    const GalaxyProfile* galaxy;
    SliderPositions positions;
    HaloProfile halo;
    CurveMode mode;
    bool components;
    bool mond;
    bool gas;
    DisplayTexts texts;
    BarWidthPair bars;
    RecordingSurface drawing;
    std::vector<CurveSamples> samples;
    std::vector<Curve> curves;
    std::vector<std::string> notices;
    std::optional<FitQuality> fit;      // the total velocity curve against the observed points
    std::optional<FitQuality> mondFit;  // the MOND curve likewise
    std::optional<BestFitResult> mondBestFit;  // "MOND anpassen", when asked
};

// The setting the options choose, computed as the window does; none, with `error` saying why,
// when the gas was asked for and cannot be read.
std::optional<ExportData> ComputeExport(const ExportOptions& options, std::string& error);

// The PNG file of a picture drawn under a Qt application of its own, which needs no display.
std::string PngOf(const std::function<QImage()>& draw);

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(std::string_view text);

std::string JsonText(const ExportData& data);
std::string CsvText(const ExportData& data, const std::string& separator);
std::string SummaryText(const ExportData& data, const std::string& separator);

// Writes every requested output, all or nothing, or the summary to standard output when none
// was requested.
bool WriteOutputs(const ExportOptions& options, const ExportData& data, std::string& error);
