// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ObservedData.h"

#include <QPoint>

#include <span>

// The observed point whose marker lies within a few pixels of a plot pixel, the nearest one;
// nullptr if none does.
const ObservedPoint* ObservedPointNear(std::span<const ObservedPoint> points, QPoint plotPixel);
