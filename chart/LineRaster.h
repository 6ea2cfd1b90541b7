// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <span>
#include <vector>

// The pixels of an aliased one-pixel polyline exactly as the toolkit's raster engine sets them
// for a plain pen (square caps, joined segments), without its path machinery. Points are in
// device pixels; `device` is the whole target's rectangle, against which the engine cuts every
// line before it rounds, so a line cut off there gives the engine's pixels too.
class LineRaster {
public:
    explicit LineRaster(const QRect& device);

    // Appends the pixels of the polyline through `points` to `pixels`, in the engine's order;
    // pixels outside the device may be among them.
    void Polyline(std::span<const QPoint> points, std::vector<QPoint>& pixels);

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
