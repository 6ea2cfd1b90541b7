// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModelState.h"

#include <vector>

// The slider ranges reach parameters the model cannot compute. There the affected parts are
// left out (not drawn, shown as "–") and a notice names the cause; nothing stops or throws.

// The disk needs aD > 0.
bool DiskDefined(const ModelState& s);

// The halo needs aH > 0, or aH < 0 where its profile allows it; with ρ0 = 0 it is absent
// and always defined.
bool HaloDefined(const ModelState& s);

// One notice for every part that cannot be computed, disk first; empty when all can.
std::vector<Notice> Notices(const ModelState& s);

// The text shown in place of a value that cannot be computed (a dash, not a sentence).
inline constexpr const char* UndefinedText = "\u2013";
