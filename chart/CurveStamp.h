// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pixels of recorded curves, without an image: what PaintCurvesInto writes into one, and
// what the web build hands to the page's canvas. Only QPoint and QRect of the toolkit are used,
// so that the web build compiles it with small stand-ins for those two.

#include "LineRaster.h"
#include "RecordingSurface.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace curve_stamp {

inline const QRect PlotRect(0, 0, ChartGeometry::PlotWidth, ChartGeometry::PlotHeight);

// The part of the plot that the copy of a wide line shifted up by `up` rows may paint: above
// the plot's last row only what lies over the line inside the plot.
inline QRect SweepClip(int up)
{
    return QRect(0, 0, ChartGeometry::PlotWidth, ChartGeometry::PlotHeight - up);
}

// Calls draw(pen width, colour, points) for every polyline of the recording: a move, or a new
// pen, starts a new one from the current point.
template <class Draw>
void ForEachPolyline(const RecordingSurface& curves, Draw draw)
{
    QPoint current;
    std::vector<QPoint> line;
    int width = 1;
    std::uint32_t rgb = 0;
    const auto flush = [&] {
        if (line.size() > 1)
            draw(width, rgb, std::span<const QPoint>(line));
        line.clear();
    };
    for (const PlotOp& op : curves.ops()) {
        switch (op.kind) {
        case PlotOp::Kind::SetPen:
            flush();
            width = std::max(op.pen.width, 1);
            rgb = op.pen.rgb;
            break;
        case PlotOp::Kind::MoveTo:
            flush();
            current = QPoint(op.x, op.y);
            break;
        case PlotOp::Kind::LineTo:
            if (line.empty())
                line.push_back(current);
            current = QPoint(op.x, op.y);
            line.push_back(current);
            break;
        }
    }
    flush();
}

}  // namespace curve_stamp

// Calls set(x, y, 0xRRGGBB) for every pixel, in painting order, that the curves paint on a
// device of rectangle `device` with plot pixel (0, 0) at `origin`, inside the rectangles
// `rects` (device pixels within the plot rectangle).
template <class Set>
void StampCurves(const QRect& device, QPoint origin, std::span<const QRect> rects, const RecordingSurface& curves,
                 Set set)
{
    LineRaster raster(device);
    const QRect margin = device.adjusted(-1, -1, 2, 2);
    std::vector<QPoint> points;
    std::vector<QPoint> shared;
    std::vector<QPoint> pixels;
    // Sets the pixels, moved by `shift`, that lie inside the sweep's clip.
    const auto stamp = [&](const std::vector<QPoint>& from, std::uint32_t colour, QPoint shift, const QRect& sweep) {
        for (const QRect& r : rects) {
            const QRect area = r & sweep;
            const int left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
            for (const QPoint p : from) {
                const int x = p.x() + shift.x();
                const int y = p.y() + shift.y();
                if (x >= left && x <= right && y >= top && y <= bottom)
                    set(x, y, colour);
            }
        }
    };
    const auto place = [&](std::span<const QPoint> line, QPoint shift) {
        points.clear();
        for (const QPoint p : line)
            points.push_back(p + origin + shift);
    };
    curve_stamp::ForEachPolyline(curves, [&](int width, std::uint32_t rgb, std::span<const QPoint> line) {
        // Where no copy of the line reaches past the device's margin, the engine cuts none, and
        // its fixed-point steps give each copy the pixels of the first moved by whole pixels.
        // So the leading points whose copies stay inside are rasterised once; only from where
        // a copy is cut on is each copy rasterised on its own.
        std::size_t inside = 0;
        QRect copies;
        for (const QPoint p : line) {
            copies |= QRect(p + origin - QPoint(width - 1, width - 1), p + origin);
            if (!margin.contains(copies))
                break;
            ++inside;
        }
        const std::size_t n = line.size();
        const bool closed = line.front() == line.back();
        // A closed line starts with the join of its last segment, which may be cut.
        const std::size_t done = closed && inside < n ? 0 : std::max<std::size_t>(inside, 1) - 1;
        place(line, QPoint());
        shared.clear();
        const LineRaster::Join join = raster.Start(points, done, shared);
        for (int up = 0; up < width; ++up) {
            const QRect sweep = curve_stamp::SweepClip(up).translated(origin);
            for (int left = 0; left < width; ++left) {
                const QPoint shift(-left, -up);
                stamp(shared, rgb, shift, sweep);
                if (done + 1 < n) {
                    place(line, shift);
                    pixels.clear();
                    if (done > 0 || !closed)
                        raster.Continue(points, done, join.Moved(shift), pixels);
                    else
                        raster.Polyline(points, pixels);
                    stamp(pixels, rgb, QPoint(), sweep);
                }
            }
        }
    });
}
