// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A session with a galaxy from data: what a user sets in the "SPARC-Galaxien" window or by the
// export tool's --sparc/--rotmod options (a SparcSetting), and the rows of what is shown of it
// (a SparcSnapshot, the rows of a fit). The window's result table and the export's JSON, CSV
// and summary are built from these rows, so that they cannot differ; their words stay outside.

#include "Cosmology.h"
#include "GalaxyFit.h"
#include "GalaxyModel.h"

#include <atomic>
#include <optional>
#include <vector>

// A fit with the galaxy it was run for.
struct SparcFit {
    const GalaxyData* galaxy = nullptr;
    Prediction prediction = Prediction::DarkMatter;
    FitResult result;
};

struct SparcSetting {
    const GalaxyData* galaxy = nullptr;  // none while the window's filter hides every galaxy
    MassModel model;                     // Υ's, halo, MOND's interpolation and a0
    bool mond = false;                   // the MOND curve shown
    FitOptions fitOptions;               // α and a0 freed; the cancel flag is each run's own
    std::optional<SparcFit> darkMatterFit;  // the last "Dunkle Materie anpassen"
    std::optional<SparcFit> mondFit;        // the last "MOND anpassen"
};

// One parameter of a model as a table shows it.
struct ParameterRow {
    FitParameter parameter;
    double value;        // in the unit of FitParameterInfo
    bool used;           // the prediction depends on it (Uses)
    bool fitted;         // the fit freed it
    QuotedError error;   // how a fitted one's 1σ is quoted
    double sigma;        // that 1σ where it is quoted (in dex where searched in log10), else NaN
};

// What one prediction shows: a fit's model and statistics, or a setting's with nothing fitted
// (k = 0, so χ²/(N − k) is χ²/N).
struct FitRows {
    Prediction prediction = Prediction::DarkMatter;
    bool fitted = false;
    MassModel model;
    std::vector<ParameterRow> parameters;  // every parameter, in the order of FitParameters()
    double chi2 = 0;
    int points = 0;                        // N
    int k = 0;                             // the parameters fitted
    int dof = 0;                           // N − k
    double chi2PerDof = 0;                 // NaN where N ≤ k
    std::optional<NfwVirial> virial;       // for an NFW halo of dark matter
};

FitRows RowsOf(const SparcFit& fit);
FitRows RowsOf(const GalaxyData& galaxy, const MassModel& model, Prediction prediction);
const ParameterRow& RowOf(const FitRows& rows, FitParameter parameter);

struct SparcSnapshot {
    SparcSetting setting;
    // At the observed radii: the setting's model, MOND from the MOND fit where there is one.
    CurveSet curves;
    // Each prediction from the setting's fit of it for the setting's galaxy, else unfitted.
    FitRows darkMatter;
    FitRows mond;
};

SparcSnapshot Snapshot(const SparcSetting& setting);

// Whether the setting's curves depend on the parameter: those of dark matter, and MOND's while
// its curve is shown; the window enables these controls.
bool Applies(const SparcSetting& setting, FitParameter parameter);

// A fit of the setting's galaxy from its model with its options; cancellable from another thread.
SparcFit RunFit(const SparcSetting& setting, Prediction prediction, const std::atomic<bool>* cancel = nullptr);

// A fit that ended is held unless it was cancelled or run for another galaxy than the one set
// now (the user chose another while it ran); the setting's model stays as it is.
enum class FitOutcome { Taken, Cancelled, OtherGalaxy };
FitOutcome TakeFit(SparcSetting& setting, SparcFit fit);
