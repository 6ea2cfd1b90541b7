// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Curves.h"

#include <vector>

class QWidget;

// The "Beamer" view of the classroom window, for a projector: texts in the designed colours
// that stand out too little from their panels (white on silver is 1.8 : 1) darkened to at least
// 4.5 : 1, and every curve one pixel wider. Off by default; the designed look is untouched.

// Gives the form's low-contrast texts their darker colours, or back their designed ones.
void ShowBeamerColours(QWidget& form, bool on);

// The curves as the view draws them.
std::vector<Curve> BeamerCurves(std::vector<Curve> curves);
