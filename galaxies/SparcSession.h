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
#include <map>
#include <optional>
#include <vector>

// A fit with the galaxy it was run for.
struct SparcFit {
    const GalaxyData* galaxy = nullptr;
    Prediction prediction = Prediction::DarkMatter;
    FitResult result;
};

// The last fit of each model taken for one galaxy. The dark-matter fit's model went into the
// window's controls; the MOND fit keeps its own Υ's, a0 and interpolation beside them.
struct SparcFits {
    std::optional<SparcFit> darkMatter;
    std::optional<SparcFit> mond;
};

struct SparcSetting {
    const GalaxyData* galaxy = nullptr;  // none while the window's filter hides every galaxy
    MassModel model;                     // Υ's, halo, MOND's interpolation and a0
    bool mond = false;                   // the MOND curve shown
    FitOptions fitOptions;               // α and a0 freed; the cancel flag is each run's own
    std::map<const GalaxyData*, SparcFits> fits;  // every galaxy's, for as long as the setting lives
};

// The fits of the setting's galaxy; none without one.
const SparcFits& FitsOf(const SparcSetting& setting);

// The model of the MOND curve: the MOND fit's where the setting's galaxy has one, else the
// setting's, whose Υ's are those of dark matter.
const MassModel& MondModel(const SparcSetting& setting);

// The window's galaxy, model and MOND box. Switching MOND off while its galaxy is shown drops
// that galaxy's MOND fit, so that the MOND curve follows the controls again once it is back on.
void FollowControls(SparcSetting& setting, const GalaxyData* galaxy, const MassModel& model, bool mond);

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
    // At the observed radii: the setting's model, MOND from MondModel.
    CurveSet curves;
    // Each prediction from the setting's fit of it for the setting's galaxy, else unfitted.
    FitRows darkMatter;
    FitRows mond;
};

SparcSnapshot Snapshot(const SparcSetting& setting);

// Whether the setting's curves depend on the parameter: those of dark matter, and MOND's while
// its curve is shown without a fit of its own; the window enables these controls.
bool Applies(const SparcSetting& setting, FitParameter parameter);
// Whether the MOND curve is shown and drawn from the setting's model: its interpolation and a0
// are then the controls'.
bool MondFollowsSetting(const SparcSetting& setting);

// A fit of the setting's galaxy from its model with its options; cancellable from another thread.
SparcFit RunFit(const SparcSetting& setting, Prediction prediction, const std::atomic<bool>* cancel = nullptr);

// A fit that ended is held for its galaxy, in place of that galaxy's last fit of the same model,
// unless it was cancelled or run for another galaxy than the one set now (the user chose another
// while it ran); the setting's model stays as it is.
enum class FitOutcome { Taken, Cancelled, OtherGalaxy };
FitOutcome TakeFit(SparcSetting& setting, SparcFit fit);
