// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcNames.h"

#include <QCoreApplication>

#include <array>

namespace {

// The control's unit of a0: 10⁻¹⁰ m/s².
constexpr double A0Unit = 1e-10;

// The sliders span the ranges the fits keep to.
constexpr std::array<ControlRow, 6> controlRows{{
    {FitParameter::UpsilonDisk, QT_TRANSLATE_NOOP("SparcWindow", "Υ<sub>Scheibe</sub>"), QT_TRANSLATE_NOOP("SparcWindow", "Υ_Scheibe"), 2, 1},
    {FitParameter::UpsilonBulge, QT_TRANSLATE_NOOP("SparcWindow", "Υ<sub>Bulge</sub>"), QT_TRANSLATE_NOOP("SparcWindow", "Υ_Bulge"), 2, 1},
    {FitParameter::HaloDensity, QT_TRANSLATE_NOOP("SparcWindow", "Dichte ρ (M<sub>☉</sub>/pc³)"), QT_TRANSLATE_NOOP("SparcWindow", "ρ (M☉/pc³)"), 0, 1},
    {FitParameter::HaloScale, QT_TRANSLATE_NOOP("SparcWindow", "Skalenradius r<sub>s</sub> (kpc)"), QT_TRANSLATE_NOOP("SparcWindow", "r_s (kpc)"), 0, 1},
    {FitParameter::EinastoAlpha, QT_TRANSLATE_NOOP("SparcWindow", "Einasto-α"), QT_TRANSLATE_NOOP("SparcWindow", "α"), 3, 1},
    {FitParameter::A0, QT_TRANSLATE_NOOP("SparcWindow", "a<sub>0</sub> (10<sup>−10</sup> m/s²)"), QT_TRANSLATE_NOOP("SparcWindow", "a0 (10⁻¹⁰ m/s²)"), 0, A0Unit},
}};
// Checked while compiling: row k must describe the parameter whose enumerator has the value k. A
// row put in out of order stops the build here instead of giving a slider the range and label of
// another parameter.
static_assert([] {
    for (std::size_t k = 0; k < controlRows.size(); ++k) {
        if (controlRows[k].parameter != static_cast<FitParameter>(k))
            return false;
    }
    return true;
}(), "ControlRowOf() finds a parameter's row at its place");

// The texts above are only marked for translation; the lookup happens at each call, so it follows
// the translator installed at that moment. The context has to equal the one in the marks, or the
// German source text comes back.
QString Translated(const char* text) { return QCoreApplication::translate("SparcWindow", text); }

}  // namespace

std::span<const ControlRow> ControlRows() { return controlRows; }

// Indexes by the enumerator's value without a range check. The reference is to constant data and
// stays valid for the whole run.
const ControlRow& ControlRowOf(FitParameter parameter)
{
    return controlRows[static_cast<std::size_t>(parameter)];
}

QString ParameterLabel(FitParameter parameter) { return Translated(ControlRowOf(parameter).label); }

QString ParameterName(FitParameter parameter) { return Translated(ControlRowOf(parameter).name); }

QString HaloName(HaloKind kind)
{
    // Halo names are marked under a context of their own, so Translated() would look in the wrong
    // place.
    return QCoreApplication::translate(HaloNameContext, Info(kind).name);
}

QString InterpolationName(Interpolation function)
{
    return QCoreApplication::translate(InterpolationNameContext, Info(function).name);
}
