// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Curves.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <span>
#include <vector>

class QPainter;

// A band below a chart that names what it shows, for pictures that leave the window: the
// window's own chart has none, its colours are explained by INFO.
struct LegendEntry {
    QString text;
    QColor colour;
    int width;    // the curve's pen; 0 for the observed points' marker
};

// The drawn curves in drawing order, and the observed points where the chart shows them.
std::vector<LegendEntry> LegendEntries(std::span<const Curve> curves, bool observedPoints);

inline constexpr int LegendBandHeight = 28;  // pixels of the chart picture

void PaintLegend(QPainter& painter, const QRect& band, std::span<const LegendEntry> entries);

// The chart with the band below it, on white.
QImage WithLegend(const QImage& chart, std::span<const LegendEntry> entries);
