// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingSurface.h"

#include <QImage>
#include <QPoint>
#include <QRegion>

class QPainter;

// Paints recorded curves with the painter's origin at plot pixel (0, 0), clipped to the
// 626 × 474 plot rectangle, as plain aliased pens of the recorded width and colour. A pen of
// width w is the one-pixel line swept by a w × w square up and to the left of it; the square
// reaches above the line only where the line lies inside the plot's rows, so a curve on the
// zero row just below the plot paints nothing. Where the painter draws into an image through
// a whole-pixel translation, as the window and the chart pictures do, the pixels are written
// straight into that image; otherwise (a scaled device) the painter draws the same lines.
void PaintCurves(QPainter& painter, const RecordingSurface& curves);

// The same pixels written straight into `target` (RGB32 or ARGB32_Premultiplied), plot pixel
// (0, 0) at `origin`, limited to `clip` (target pixels) and to the plot rectangle.
void PaintCurvesInto(QImage& target, QPoint origin, const QRegion& clip, const RecordingSurface& curves);

// The same drawn with the painter's own lines, for devices the direct writer cannot serve.
void PaintCurvesWithPainter(QPainter& painter, const RecordingSurface& curves);

// A chart picture with the curves over it, the plot surface at picture pixel (61, 12).
QImage ChartWithCurves(const QImage& picture, const RecordingSurface& curves);
