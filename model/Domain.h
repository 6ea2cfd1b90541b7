// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

#include <string>
#include <vector>

// The slider ranges reach parameters the model cannot compute. There the affected parts are
// left out (not drawn, shown as "–") and a notice names the cause; nothing stops or throws.

// The disk needs aD > 0.
bool DiskDefined(const ModelState& s);

// The halo needs aH > 0, or aH < 0 with the isothermal sphere; with ρ0 = 0 it is absent
// and always defined.
bool HaloDefined(const ModelState& s);

// One German sentence for every part that cannot be computed; empty when all can.
std::vector<std::string> Notices(const ModelState& s);

// The text shown in place of a value that cannot be computed.
inline constexpr const char* UndefinedText = "\u2013";
