// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <cstddef>
#include <span>
#include <vector>

// The pixels of an aliased one-pixel polyline exactly as the toolkit's raster engine sets them
// for a plain pen (square caps, joined segments), without its path machinery. Points are in
// device pixels; `device` is the whole target's rectangle, against which the engine cuts every
// line before it rounds, so a line cut off there gives the engine's pixels too.
class LineRaster {
public:
    explicit LineRaster(const QRect& device);

    // Where a polyline stands between two segments: what the next one's join depends on.
    struct Join {
        QPoint last;
        int direction;
        bool axisAligned;

        // The same place on a copy of the polyline moved by whole pixels.
        Join Moved(QPoint by) const;
    };

    // Appends the pixels of the polyline through `points` to `pixels`, in the engine's order;
    // pixels outside the device may be among them.
    void Polyline(std::span<const QPoint> points, std::vector<QPoint>& pixels);
    // The same for its first `segments` segments only, and where it stands after them.
    Join Start(std::span<const QPoint> points, std::size_t segments, std::vector<QPoint>& pixels);
    // The pixels of the segments that follow the first `done` of an open polyline, from `join`.
    void Continue(std::span<const QPoint> points, std::size_t done, const Join& join, std::vector<QPoint>& pixels);

private:
    enum Direction : int {
        NoDirection = 0,
        TopToBottom = 1,
        BottomToTop = 2,
        VerticalMask = 3,
        LeftToRight = 4,
        RightToLeft = 8,
        HorizontalMask = 12,
    };

    bool Clip(double& x1, double& y1, double& x2, double& y2);
    // Segments first .. last − 1, where segment k runs from points[k − 1] to points[k].
    void Segments(std::span<const QPoint> points, std::size_t first, std::size_t last, std::vector<QPoint>& pixels);
    void LastPointOfClosing(double x1, double y1, double x2, double y2);
    void Segment(double x1, double y1, double x2, double y2, int caps, std::vector<QPoint>& pixels);

    double xmin_;
    double xmax_;
    double ymin_;
    double ymax_;
    QPoint last_;
    int lastDirection_ = NoDirection;
    bool lastAxisAligned_ = false;
};
