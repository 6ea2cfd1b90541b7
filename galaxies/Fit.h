// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ModelState.h"
#include "ObservedData.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// How well a velocity curve meets a galaxy's observed points; points without an error bar
// are left out.
struct FitQuality {
    int points;          // N, the points used
    double chi2;         // Σ ((v_obs − v_model) / σ)²
    double reducedChi2;  // χ² / N
};

// χ² of a velocity curve v(r) (m/s for r in m) against observed points.
FitQuality Chi2(std::span<const ObservedPoint> points,
                const std::function<long double(long double)>& velocity);

// The model's total velocity curve; none where the model cannot compute it.
std::optional<FitQuality> TotalVelocityFit(const ModelState& s, const GalaxyProfile& galaxy);

// The MOND curve from the disk alone; none where the disk cannot be computed.
std::optional<FitQuality> MondFit(const ModelState& s, const GalaxyProfile& galaxy);

// "χ²/N = 1,84 (28 Messpunkte)", or "χ²/N = –" without a fit.
std::string FitText(const std::optional<FitQuality>& fit, std::string_view separator);

struct BestFitResult {
    SliderPositions positions;
    FitQuality quality;
};

// Weighted least squares over the four sliders within the positions the model can compute,
// for the given halo profile; the result is the integer neighbour of the continuous optimum
// with the lowest χ².
BestFitResult BestFit(const GalaxyProfile& galaxy, bool isothermal);
