// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The classroom lesson's state: what a user has set (a ClassroomSetting), and everything the
// window and the export tool show of it, computed once (a ClassroomSnapshot). Both only
// display snapshots, so that they cannot differ.

#include "Catalogue.h"
#include "Curves.h"
#include "Domain.h"
#include "Fit.h"
#include "ModelUpdate.h"
#include "ObservedData.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A fit of the galaxy's observed points. "Beste Anpassung" sets the sliders, and its statistics
// count the fitted parameters for as long as they stand where it put them. "MOND anpassen"
// gives MOND a disk of its own, which it keeps for the galaxy and gas it was fitted with while
// the sliders go on setting the model with dark matter.
struct FitRecord {
    const GalaxyProfile* galaxy;
    SliderPositions positions;
    HaloProfile profile;
    bool gas;
    std::array<bool, 4> atBound;  // as BestFitResult::atBound
    friend bool operator==(const FitRecord&, const FitRecord&) = default;
};

struct ClassroomSetting {
    const GalaxyProfile* galaxy = &Galaxies().front();
    SliderPositions positions = Preset(Galaxies().front(), StartPreset);
    HaloProfile profile = PresetProfile(StartPreset);
    bool gas = false;  // the galaxy's gas in the model, the budget and the fits
    CurveMode mode = CurveMode::Velocity;
    bool components = false;  // the disk, halo (and gas) curves beside the total
    bool mond = false;        // the MOND curve of the disk, and its fit
    std::optional<FitRecord> bestFit;  // the last "Beste Anpassung"
    std::optional<FitRecord> mondFit;  // the last "MOND anpassen": MOND's own disk
    std::string separator = ",";       // decimal separator of every text
    friend bool operator==(const ClassroomSetting&, const ClassroomSetting&) = default;
};

// How one curve meets the observed points.
struct FitLine {
    std::optional<FitQuality> quality;  // none where the model cannot compute the curve
    int parameters = 0;                 // k of χ²/(N − k): the fit's while its sliders stand, else 0
    std::array<bool, 4> atBound{};      // the sliders that fit left at a bound, while they stand
    std::vector<Residual> residuals;
};

struct ClassroomSnapshot {
    ClassroomSetting setting;
    ModelState state;  // the parameters and the mass budget within the galaxy's radius
    DisplayTexts texts;
    BarWidthPair bars;
    std::vector<Notice> notices;
    std::vector<Curve> curves;
    FitLine total;              // the total velocity curve
    std::optional<FitLine> mond;  // the MOND curve, while it is shown
    // MOND's model while its curve is shown: its own fitted disk where it has one, else the
    // sliders' disk; the halo plays no part in it.
    ModelState mondState;
    // Σ0 and aD of MOND's own disk as the boxes show numbers, while it has one.
    std::optional<std::array<std::string, 2>> mondDisk;
};

// The galaxy's gas when the setting has it on; none when it is off or cannot be read.
const GasComponent* GasOf(const ClassroomSetting& setting);

ClassroomSnapshot Snapshot(const ClassroomSetting& setting);

// The model values of the snapshot's curves, for the read-out and the export's table; not part
// of every snapshot, since only those ask for them.
std::vector<CurveSamples> Samples(const ClassroomSnapshot& snapshot);

// The galaxy's observed points with the model's velocity curves at their radii, for
// worksheets: the curves the setting's velocity chart draws, one value (m/s) per point.
struct ObservedTable {
    std::span<const ObservedPoint> points;
    std::vector<CurveSamples> curves;
};
ObservedTable ObservedCurves(const ClassroomSnapshot& snapshot);

// "Beste Anpassung" for the setting's galaxy, halo profile and gas.
FitRecord BestFitRecord(const ClassroomSetting& setting);
// "MOND anpassen": the disk fitted under MOND.
FitRecord MondFitRecord(const ClassroomSetting& setting);
