// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingSurface.h"

#include <QImage>

class QPainter;

// Paints recorded curves with the painter's origin at plot pixel (0, 0), clipped to the
// 626 × 474 plot rectangle, with plain aliased pens of the recorded width and colour.
void PaintCurves(QPainter& painter, const RecordingSurface& curves);

// A chart picture with the curves over it, the plot surface at picture pixel (61, 12).
QImage ChartWithCurves(const QImage& picture, const RecordingSurface& curves);
