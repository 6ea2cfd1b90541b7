// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ModelState.h"
#include "ObservedData.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How well a velocity curve meets a galaxy's observed points; points without an error bar
// are left out.
struct FitQuality {
    int points;          // N, the points used
    double chi2;         // Σ ((v_obs − v_model) / σ)²
    double chi2PerPoint;  // χ² / N
};

// A velocity curve: v(r) in m/s for r in m.
using VelocityCurve = std::function<long double(long double)>;

// How far one observed point lies from a velocity curve, in units of its error bar.
struct Residual {
    double radius;  // kpc
    double value;   // (v_obs − v_model) / σ
};

// (v_obs − v(r)) / σ of a point with an error bar.
double ResidualOf(const ObservedPoint& point, const VelocityCurve& velocity);

// The residuals of the points with an error bar, in order of radius.
std::vector<Residual> Residuals(std::span<const ObservedPoint> points, const VelocityCurve& velocity);

// χ² of residuals: Σ value², N their number.
FitQuality QualityOf(std::span<const Residual> residuals);

// χ² of a velocity curve against observed points.
FitQuality Chi2(std::span<const ObservedPoint> points, const VelocityCurve& velocity);

// The model's total velocity curve; none where the model cannot compute it.
std::optional<FitQuality> TotalVelocityFit(const ModelState& s, const GalaxyProfile& galaxy);
std::optional<std::vector<Residual>> TotalVelocityResiduals(const ModelState& s, const GalaxyProfile& galaxy);

// The MOND curve from the disk alone; none where the disk cannot be computed.
std::optional<FitQuality> MondFit(const ModelState& s, const GalaxyProfile& galaxy);
std::optional<std::vector<Residual>> MondResiduals(const ModelState& s, const GalaxyProfile& galaxy);

// Parameters a fit sets free: the four sliders of "Beste Anpassung", the two disk sliders of
// the MOND fit.
inline constexpr int BestFitParameters = 4;
inline constexpr int MondFitParameters = 2;

// χ²/(N − k) for k > 0 parameters fitted to the points, none when N ≤ k; χ²/N for k = 0.
std::optional<double> ReducedChi2(const FitQuality& fit, int freeParameters);
// That number as the fit lines show it, two decimals; none where it has none.
std::optional<std::string> ReducedChi2Text(const FitQuality& fit, int freeParameters, std::string_view separator);

struct BestFitResult {
    SliderPositions positions;
    FitQuality quality;
    // Sliders the fit left at the end of the range it may use, or one position short of it
    // where the continuous optimum lies on it: the optimum may lie beyond.
    std::array<bool, 4> atBound;
};

// Weighted least squares over the four sliders within the positions the model can compute,
// for the given halo profile, with the gas when one is given; the result is the integer setting
// with the lowest χ² around the continuous optimum: no step of up to two positions of any of
// the sliders, alone or together, lowers it.
BestFitResult BestFit(const GalaxyProfile& galaxy, HaloProfile profile, const GasComponent* gas = nullptr);

// The same for MOND with a0 fixed: Σ0 and aD (p1, p2) are fitted, the halo
// sliders keep the positions of `current`, since MOND has no halo.
BestFitResult MondBestFit(const GalaxyProfile& galaxy, const SliderPositions& current,
                          const GasComponent* gas = nullptr);
