// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportOptions.h"
#include "ClassroomSession.h"
#include "RecordingSurface.h"

#include <QCoreApplication>
#include <QImage>

#include <array>
#include <filesystem>
#include <memory>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the export tool writes of one setting: the snapshot the window shows, its curves drawn as
// the window draws them, the model values of its curves and the notices worded.
struct ExportData {
    ClassroomSnapshot shot;
    RecordingSurface drawing;
    std::vector<CurveSamples> samples;
    std::vector<std::string> notices;
    std::vector<std::string> roundings;  // the summary's lines for --sigma0 …
};

// The setting the options choose, computed as the window does; none, with `error` saying why,
// when the gas was asked for and cannot be read.
std::optional<ExportData> ComputeExport(const ExportOptions& options, std::string& error);

// True when the arguments ask for a picture (--png, --svg, --pdf).
bool WantsPicture(int argc, char** argv);

// The Qt application of one run, made before the first text is translated. A run that draws
// pictures gets a QApplication for fonts and widgets on the offscreen platform, which needs no
// display, and a private runtime folder while none is set, so that Qt neither warns about the
// missing one nor shares another user's; any other run gets a QCoreApplication. Qt sees neither
// the tool's arguments nor the platform the environment asks for.
class ExportApplication {
public:
    explicit ExportApplication(bool pictures);
    ~ExportApplication();
    ExportApplication(const ExportApplication&) = delete;
    ExportApplication& operator=(const ExportApplication&) = delete;

private:
    std::filesystem::path runtimeFolder_;
    char name_[23] = "rotationskurven-export";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    std::array<char*, 4> arguments_{name_, option_, platform_, nullptr};
    int argc_ = 1;  // Qt keeps a reference
    std::unique_ptr<QCoreApplication> application_;
};

// The PNG file of a picture; needs the application of a run that draws pictures.
std::string PngOf(const std::function<QImage()>& draw);

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(std::string_view text);

std::string JsonText(const ExportData& data, bool observed = false);
std::string CsvText(const ExportData& data, const std::string& separator);
// The observed points with the model's velocity curves at their radii, for worksheets.
std::string ObservedCsvText(const ExportData& data, const std::string& separator);
std::string SummaryText(const ExportData& data, const std::string& separator);

// Writes every requested output, all or nothing, or the summary to standard output when none
// was requested.
bool WriteOutputs(const ExportOptions& options, const ExportData& data, std::string& error);
