// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcSession.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps the state of a session with a galaxy and turns it into the rows and curves to be shown.
// RunFit computes a fit without touching the setting, and TakeFit then files it under its galaxy.
// From there HeldFit supplies it to Snapshot, MondModel and MondFollowsSetting, which fall back on
// the setting's own model where no fit is held. Galaxies are held by pointer and identified by
// address, so they must outlive the setting and its fits.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Without a galaxy, one without points or a bulge.
const GalaxyData& GalaxyOf(const SparcSetting& setting)
{
    // Static, because a reference to it is returned.
    static const GalaxyData none;
    return setting.galaxy ? *setting.galaxy : none;
}

// Null when no such fit is held. The pointer leads into the setting's map, so it must not be kept
// past a call that drops or replaces the fit.
const SparcFit* HeldFit(const SparcSetting& setting, Prediction prediction)
{
    const SparcFits& fits = FitsOf(setting);
    const std::optional<SparcFit>& fit = prediction == Prediction::Mond ? fits.mond : fits.darkMatter;
    return fit ? &*fit : nullptr;
}

// Serves fits and plain settings alike, so both give the same rows; a setting comes in as a
// FitResult with nothing freed.
FitRows Rows(const GalaxyData& galaxy, const FitResult& fit, Prediction prediction, bool fitted)
{
    FitRows rows{prediction, fitted, fit.model, {}, fit.chi2, fit.points, static_cast<int>(fit.free.size()),
                 fit.dof, fit.chi2PerDof, std::nullopt};
    for (const FitParameterInfo& info : FitParameters()) {
        // Each row starts as not fitted, with no quoted error and NaN for sigma; only a freed
        // parameter changes that below.
        ParameterRow row{info.parameter, ValueOf(fit.model, info.parameter),
                         Uses(galaxy, fit.model, prediction, info.parameter), false,
                         {QuotedError::Form::Undetermined, NaN, 0}, NaN};
        const auto free = std::find(fit.free.begin(), fit.free.end(), info.parameter);
        if (free != fit.free.end()) {
            // The place in fit.free is also the index of the parameter's error. If the fit freed
            // two parameters and this is the second, k is 1 and its sigma is fit.errors[1].
            const auto k = static_cast<std::size_t>(free - fit.free.begin());
            row.fitted = true;
            row.error = QuoteError(fit, k);
            // The other forms quote no 1σ, so sigma stays NaN for them.
            if (row.error.form == QuotedError::Form::PlusMinus || row.error.form == QuotedError::Form::Factor)
                row.sigma = fit.errors[k];
        }
        rows.parameters.push_back(row);
    }
    if (prediction == Prediction::DarkMatter)
        rows.virial = NfwVirialQuantities(fit.model.halo);
    return rows;
}

}  // namespace

FitRows RowsOf(const SparcFit& fit) { return Rows(*fit.galaxy, fit.result, fit.prediction, true); }

FitRows RowsOf(const GalaxyData& galaxy, const MassModel& model, Prediction prediction)
{
    FitResult unfitted;
    unfitted.model = model;
    unfitted.chi2 = Chi2(galaxy, model, prediction);
    // With nothing fitted the degrees of freedom equal the points: χ² = 30 over 20 points gives
    // 1.5. Without points the quotient is NaN rather than a division by zero.
    unfitted.points = unfitted.dof = static_cast<int>(galaxy.points.size());
    unfitted.chi2PerDof = unfitted.dof > 0 ? unfitted.chi2 / unfitted.dof : NaN;
    return Rows(galaxy, unfitted, prediction, false);
}

// Needs rows made by RowsOf; a default-made FitRows has no parameters to index.
const ParameterRow& RowOf(const FitRows& rows, FitParameter parameter)
{
    // FitParameters() lists the parameters in the order of the enumeration, as Info() reads it.
    return rows.parameters[static_cast<std::size_t>(parameter)];
}

// Uses find, so that asking about a galaxy without fits adds no entry to the map.
const SparcFits& FitsOf(const SparcSetting& setting)
{
    static const SparcFits none;
    const auto fits = setting.fits.find(setting.galaxy);
    return fits != setting.fits.end() ? fits->second : none;
}

const MassModel& MondModel(const SparcSetting& setting)
{
    const SparcFit* mond = HeldFit(setting, Prediction::Mond);
    return mond ? mond->result.model : setting.model;
}

void FollowControls(SparcSetting& setting, const GalaxyData* galaxy, const MassModel& model, bool mond)
{
    // Compares the new values with the old ones, so it must run before the assignments below. If
    // the galaxy changes in the same call, the fit is kept; the dark-matter fit is kept in either
    // case.
    if (setting.mond && !mond && galaxy == setting.galaxy) {
        if (const auto fits = setting.fits.find(galaxy); fits != setting.fits.end())
            fits->second.mond.reset();
    }
    setting.galaxy = galaxy;
    setting.model = model;
    setting.mond = mond;
}

SparcSnapshot Snapshot(const SparcSetting& setting)
{
    const GalaxyData& galaxy = GalaxyOf(setting);
    const auto rows = [&](Prediction prediction) {
        const SparcFit* fit = HeldFit(setting, prediction);
        return fit ? RowsOf(*fit) : RowsOf(galaxy, setting.model, prediction);
    };
    SparcSnapshot shot{setting, CurvesAtPoints(galaxy, setting.model), rows(Prediction::DarkMatter),
                       rows(Prediction::Mond)};
    // A held MOND fit has its own model, so the MOND curve alone is recomputed from it. The other
    // curves stay with the setting's model, even where the dark-matter rows come from a fit.
    if (HeldFit(setting, Prediction::Mond))
        shot.curves.mond = CurvesAtPoints(galaxy, MondModel(setting)).mond;
    return shot;
}

bool MondFollowsSetting(const SparcSetting& setting) { return setting.mond && !HeldFit(setting, Prediction::Mond); }

// Once a MOND fit is held, a parameter that only MOND uses no longer applies, because the curve is
// drawn from the fit's model.
bool Applies(const SparcSetting& setting, FitParameter parameter)
{
    const GalaxyData& galaxy = GalaxyOf(setting);
    return Uses(galaxy, setting.model, Prediction::DarkMatter, parameter) ||
           (MondFollowsSetting(setting) && Uses(galaxy, setting.model, Prediction::Mond, parameter));
}

// The setting must have a galaxy, and must stay alive and unchanged until the fit returns, since
// it is read by reference, possibly in another thread.
SparcFit RunFit(const SparcSetting& setting, Prediction prediction, const std::atomic<bool>* cancel)
{
    // A copy, so that the cancel flag's pointer does not stay behind in the setting.
    FitOptions options = setting.fitOptions;
    options.cancel = cancel;
    const GalaxyData& galaxy = *setting.galaxy;
    return {&galaxy, prediction,
            prediction == Prediction::Mond ? FitMond(galaxy, setting.model, options)
                                           : FitDarkMatter(galaxy, setting.model, options)};
}

FitOutcome TakeFit(SparcSetting& setting, SparcFit fit)
{
    if (fit.result.cancelled)
        return FitOutcome::Cancelled;
    // A late fit is dropped rather than filed under its own galaxy.
    if (fit.galaxy != setting.galaxy)
        return FitOutcome::OtherGalaxy;
    // Makes the galaxy's entry with its first fit. The assignment below replaces only the fit of
    // the same prediction and leaves the other one alone.
    SparcFits& fits = setting.fits[fit.galaxy];
    (fit.prediction == Prediction::Mond ? fits.mond : fits.darkMatter) = std::move(fit);
    return FitOutcome::Taken;
}
