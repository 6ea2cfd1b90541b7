// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A classroom snapshot as one line of JSON: what the page shows of it, and what the comparison
// of the web build with the native one compares, so that the two cannot see different things.

#include "ClassroomSession.h"

#include <string>

std::string SnapshotJson(const ClassroomSnapshot& snapshot);
