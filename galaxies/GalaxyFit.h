// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fits of the general mass model to a galaxy's rotation curve: "Dunkle Materie anpassen" (Υ's
// and the halo) and "MOND anpassen" (Υ's, a0 if freed), by weighted least squares with bounds.
// Each fit starts from a fixed grid of places scanned for χ², then runs ALGLIB's
// Levenberg–Marquardt (minlm) from the best of them, so the result depends on the data and on
// the held parameters only, never on where the sliders stood. Errors are the 1σ of the
// covariance (JᵀJ)⁻¹ of the weighted residuals at the optimum. Safe on any thread; a fit can
// be cancelled from another.

#include "GalaxyModel.h"

#include <atomic>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class FitParameter { UpsilonDisk, UpsilonBulge, HaloDensity, HaloScale, EinastoAlpha, A0 };

// The range a fit keeps a parameter in (the window's slider ranges), and its name in JSON.
struct FitParameterInfo {
    FitParameter parameter;
    std::string_view key;  // "upsilon_disk", …
    double minimum;
    double maximum;
    bool logarithmic;      // searched in log10
};

std::span<const FitParameterInfo> FitParameters();
const FitParameterInfo& Info(FitParameter parameter);

// The parameter's value in a model, and setting it.
double ValueOf(const MassModel& model, FitParameter parameter);
void SetValue(MassModel& model, FitParameter parameter, double value);

struct FitOptions {
    bool freeAlpha = false;  // Einasto's α (else held at the model's)
    bool freeA0 = false;     // MOND's a0 (else held)
    // Set from another thread to stop the fit early; the result is then marked cancelled.
    const std::atomic<bool>* cancel = nullptr;
};

struct FitResult {
    MassModel model;     // the start model with the fitted parameters put in
    double chi2 = 0;
    int points = 0;      // N
    int dof = 0;         // N − k
    double reducedChi2 = 0;  // χ²/(N − k); NaN where N ≤ k
    std::vector<FitParameter> free;  // the k fitted parameters
    std::vector<double> errors;      // 1σ of each, in its own unit; NaN where the data do not fix it
    std::vector<FitParameter> atBound;
    bool cancelled = false;
};

// Υ_disk, Υ_bulge (where the galaxy has a bulge), the halo's density and scale (and α when
// freed) for the start model's halo profile; for no halo only the Υ's.
FitResult FitDarkMatter(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options = {});

// Υ_disk, Υ_bulge (where the galaxy has a bulge) and a0 when freed, for the start model's
// interpolation function.
FitResult FitMond(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options = {});
