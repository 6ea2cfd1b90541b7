// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fits of the general mass model to a galaxy's rotation curve: "Dunkle Materie anpassen" (Υ's
// and the halo) and "MOND anpassen" (Υ's, a0 if freed), by weighted least squares with bounds.
// Each fit scans a fixed grid of places for χ², then runs ALGLIB's Levenberg–Marquardt (minlm)
// from the bottom of every basin of the grid and from the best place on each bound and in each
// half of every range, so that it reaches the global optimum within the bounds (every fit of the
// SPARC catalogue within 1e-3 of a dense plain search), and the result depends on the
// data and on the held parameters only, never on where the sliders stood. Errors are the 1σ of
// the covariance (JᵀJ)⁻¹ of the weighted residuals at the optimum, in the variables searched
// (log10 for the densities, scales and a0), with parameters at a bound held there. Safe on any
// thread; a fit can be cancelled from another.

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
    double chi2PerDof = 0;   // χ²/(N − k), per degree of freedom; NaN where N ≤ k
    std::vector<FitParameter> free;  // the k fitted parameters
    // 1σ of each: in its own unit where fitted linearly, in dex where Info(p).logarithmic; NaN
    // where it stopped at a bound (held there for the others' errors) or the data do not fix it.
    std::vector<double> errors;
    std::vector<FitParameter> atBound;
    bool cancelled = false;
};

// How the 1σ of the k-th free parameter of a fit is quoted: not at all where it stopped at a
// bound or the data do not fix it, as ± σ in its unit where fitted linearly, and as a factor
// ×/÷ 10^σ where searched in log10 (a symmetric ± would run below zero).
struct QuotedError {
    enum class Form { AtBound, Undetermined, PlusMinus, Factor } form;
    double value;  // σ for PlusMinus, 10^σ for Factor
    int digits;    // significant digits to show: 2, or 3 for a factor below 2 (1,14, not 1,1)
};
QuotedError QuoteError(const FitResult& fit, std::size_t k);

// Whether the model of the galaxy predicts with the parameter: Υ_disk always, Υ_bulge where the
// galaxy has a bulge, the halo's density and scale for dark matter with a halo, α for a profile
// that has it, a0 for MOND.
bool Uses(const GalaxyData& galaxy, const MassModel& model, Prediction prediction, FitParameter parameter);

// The parameters a fit frees, in the order of FitParameters(): those used, α and a0 only where
// the options free them.
std::vector<FitParameter> FreeParameters(const GalaxyData& galaxy, const MassModel& model, Prediction prediction,
                                         const FitOptions& options);

// The free parameters of the start model's halo profile (FreeParameters).
FitResult FitDarkMatter(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options = {});

// The free parameters of MOND (FreeParameters) for the start model's interpolation function.
FitResult FitMond(const GalaxyData& galaxy, const MassModel& start, const FitOptions& options = {});
