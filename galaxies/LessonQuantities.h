// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The named quantities a task's check reads: what the classroom window and the "SPARC-Galaxien"
// window show at a moment, taken from their snapshots, so that a check sees the numbers the
// student sees.

#include "ClassroomSession.h"
#include "LessonCheck.h"
#include "SparcSession.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What is on the screens at a moment.
struct LessonView {
    const ClassroomSnapshot* classroom = nullptr;
    bool curvesShown = true;  // not after "Löschen"
    // The plot column under the pointer while the read-out shows, with the model values of the
    // drawn curves.
    std::optional<int> readOutColumn;
    const std::vector<CurveSamples>* samples = nullptr;
    std::string_view screen = "chart";  // "chart", "info", "pictures" or "data"
    // The SPARC window's, while it is open.
    const SparcSnapshot* sparc = nullptr;
    std::string_view sparcTab = "curve";  // "curve" or "relation"
};

// Every quantity, in the order the README lists them.
std::span<const QuantityInfo> LessonQuantities();

QuantityValues ValuesOf(const LessonView& view);
