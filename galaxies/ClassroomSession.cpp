// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomSession.h"

#include "ClassroomGas.h"
#include "Constants.h"

namespace {

// The galaxy is compared by address, so the record must point to the same profile object. Slider
// positions and halo profile are left to the caller, and an empty record never holds.
bool Holds(const std::optional<FitRecord>& fit, const ClassroomSetting& setting)
{
    return fit && fit->galaxy == setting.galaxy && fit->gas == setting.gas;
}

// Each point's residual is computed once; χ² sums them.
FitLine LineOf(std::optional<std::vector<Residual>> residuals, const FitRecord* standing, int parameters)
{
    FitLine line;
    if (residuals) {
        // The statistics must be taken before the next line moves the vector away.
        line.quality = QualityOf(*residuals);
        line.residuals = std::move(*residuals);
    }
    if (standing) {
        line.parameters = parameters;
        line.atBound = standing->atBound;
    }
    return line;
}

FitRecord RecordOf(const ClassroomSetting& setting, HaloProfile profile, const BestFitResult& fit)
{
    return {setting.galaxy, fit.positions, profile, setting.gas, fit.atBound};
}

}  // namespace

const GasComponent* GasOf(const ClassroomSetting& setting)
{
    // Null has two causes, gas off or files unreadable, so the model can run without gas while
    // setting.gas is true.
    return setting.gas ? ClassroomGas(*setting.galaxy) : nullptr;
}

ClassroomSnapshot Snapshot(const ClassroomSetting& setting)
{
    ClassroomSnapshot shot{setting, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    const GalaxyProfile& galaxy = *setting.galaxy;
    ModelState& s = shot.state;
    s.Gas = GasOf(setting);
    shot.texts = UpdateModel(s, setting.positions, setting.profile, galaxy, setting.separator);
    shot.bars = BarWidths(s);
    shot.notices = Notices(s);

    const SliderPositions& p = setting.positions;
    // Moving a slider or changing the profile drops the fit's statistics, but the record stays in
    // the setting, so returning to its exact values brings them back.
    const bool bestFitStands = Holds(setting.bestFit, setting) && setting.bestFit->positions == p &&
                               setting.bestFit->profile == setting.profile;
    shot.total = LineOf(TotalVelocityResiduals(s, galaxy), bestFitStands ? &*setting.bestFit : nullptr,
                        BestFitParameters);
    // Unlike the best fit, positions and profile are not compared here, so MOND's disk survives
    // slider moves.
    const bool ownDisk = setting.mond && Holds(setting.mondFit, setting);
    if (setting.mond) {
        ModelState& m = shot.mondState;
        if (ownDisk) {
            const SliderPositions& fitted = setting.mondFit->positions;
            // The first two positions come from the fit, the last two from the sliders: a fit at
            // {10, 20, 30, 40} with sliders at {1, 2, 3, 4} gives {10, 20, 3, 4}.
            m = StateAt(galaxy, {fitted.p1, fitted.p2, p.p3, p.p4}, setting.profile, s.Gas);
            const std::array<std::string, 4> texts = ParameterTexts(m, setting.separator);
            // Samples and ObservedCurves test mondDisk to decide whether to pass mondState, so it
            // must be set exactly when ownDisk is true.
            shot.mondDisk = std::array{texts[0], texts[1]};
        } else {
            m = s;
        }
        shot.mond = LineOf(MondResiduals(m, galaxy), ownDisk ? &*setting.mondFit : nullptr, MondFitParameters);
    }
    // With a null last argument the MOND curve uses s itself.
    shot.curves = ComputeCurves(s, galaxy, setting.mode, setting.components, setting.mond,
                                ownDisk ? &shot.mondState : nullptr);
    return shot;
}

std::vector<CurveSamples> Samples(const ClassroomSnapshot& snapshot)
{
    const ClassroomSetting& setting = snapshot.setting;
    return SampleCurves(snapshot.state, setting.mode, setting.components, setting.mond,
                        snapshot.mondDisk ? &snapshot.mondState : nullptr);
}

ObservedTable ObservedCurves(const ClassroomSnapshot& snapshot)
{
    const ClassroomSetting& setting = snapshot.setting;
    const std::span<const ObservedPoint> points = ObservedPoints(*setting.galaxy);
    std::vector<long double> radii;
    for (const ObservedPoint& p : points)
        radii.push_back(p.radius * constants::Kiloparsec);
    // The chart mode is ignored: these are velocity curves even in mass mode. First index 0 makes
    // values[k] belong to points[k].
    return {points, VelocityCurvesAt(snapshot.state, radii, 0, setting.components, setting.mond,
                                     snapshot.mondDisk ? &snapshot.mondState : nullptr)};
}

FitRecord BestFitRecord(const ClassroomSetting& setting)
{
    return RecordOf(setting, setting.profile, BestFit(*setting.galaxy, setting.profile, GasOf(setting)));
}

FitRecord MondFitRecord(const ClassroomSetting& setting)
{
    return RecordOf(setting, setting.profile, MondBestFit(*setting.galaxy, setting.positions, GasOf(setting)));
}
