// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the "SPARC-Galaxien" window names the parameters, halo profiles and interpolation
// functions, and the units its controls and result table show the parameters in.

#include "GalaxyFit.h"

#include <QString>

#include <span>

struct ControlRow {
    FitParameter parameter;
    const char* label;  // of the control, with markup
    const char* name;   // in plain text, for the result table
    int decimals;       // of a linear range
    double unit;        // of the control, in the parameter's unit
};

// One row a parameter, in the order of FitParameters().
std::span<const ControlRow> ControlRows();
const ControlRow& ControlRowOf(FitParameter parameter);

// In the language of the user interface.
QString ParameterLabel(FitParameter parameter);
QString ParameterName(FitParameter parameter);
QString HaloName(HaloKind kind);
QString InterpolationName(Interpolation function);
