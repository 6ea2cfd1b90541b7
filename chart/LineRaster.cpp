// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineRaster.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

// The raster engine works in 26.6 fixed point along a line's major axis and in 16.16 across
// it; these rules (rounding, the half-pixel square caps, the dropped or added pixel where two
// segments meet) are what make its pixels, so they are followed to the letter.

namespace {

enum Caps : int { NoCaps = 0, CapBegin = 1, CapEnd = 2 };

// No last pixel: the polyline's start, or a segment cut off at its end.
constexpr int NoPixel = std::numeric_limits<int>::min();

// One axis of the clipping, x then y as the raster engine takes them: u is clipped to
// [low, high] and v moved along. Returns whether the segment lies wholly outside; sets endCut
// where its second end was moved.
bool ClipAxis(double& u1, double& v1, double& u2, double& v2, double low, double high, bool& endCut)
{
    if (u1 < low) {
        if (u2 <= low)
            return true;
        v1 += (v2 - v1) / (u2 - u1) * (low - u1);
        u1 = low;
    } else if (u1 > high) {
        if (u2 >= high)
            return true;
        v1 += (v2 - v1) / (u2 - u1) * (high - u1);
        u1 = high;
    }
    if (u2 < low) {
        endCut = true;
        v2 += (v2 - v1) / (u2 - u1) * (low - u2);
        u2 = low;
    } else if (u2 > high) {
        endCut = true;
        v2 += (v2 - v1) / (u2 - u1) * (high - u2);
        u2 = high;
    }
    return false;
}

int Fixed26Dot6(double v)
{
    return static_cast<int>(v * 64.);
}

// a / b in 16.16 fixed point, truncated.
int Fixed16Dot16Div(int a, int b)
{
    if (std::abs(a) > 0x7fff)
        return static_cast<int>(std::int64_t{a} * 65536 / b);
    return a * 65536 / b;
}

int SwapCaps(int caps)
{
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

// A line's two axes: `major` is the longer one, the one stepped pixel by pixel.
struct Axes {
    bool steep;  // y is the major axis
    QPoint Point(int major, int minor) const { return steep ? QPoint(minor, major) : QPoint(major, minor); }
};

}  // namespace

LineRaster::LineRaster(const QRect& device)
    : xmin_(device.left() - 1), xmax_(device.right() + 2), ymin_(device.top() - 1),
      ymax_(device.bottom() + 2)
{
}

bool LineRaster::Clip(double& x1, double& y1, double& x2, double& y2)
{
    bool endCut = false;
    const bool outside = ClipAxis(x1, y1, x2, y2, xmin_, xmax_, endCut) ||
                         ClipAxis(y1, x1, y2, x2, ymin_, ymax_, endCut);
    if (outside || endCut)
        last_.setX(NoPixel);
    return outside;
}

// The last pixel and direction of a segment, as if it had just been drawn without caps.
void LineRaster::LastPointOfClosing(double rx1, double ry1, double rx2, double ry2)
{
    last_ = QPoint(NoPixel, NoPixel);
    if (Clip(rx1, ry1, rx2, ry2))
        return;
    const int x1 = Fixed26Dot6(rx1), y1 = Fixed26Dot6(ry1);
    const int x2 = Fixed26Dot6(rx2), y2 = Fixed26Dot6(ry2);
    const Axes axes{std::abs(x2 - x1) < std::abs(y2 - y1)};
    int a1 = axes.steep ? y1 : x1, b1 = axes.steep ? x1 : y1;
    int a2 = axes.steep ? y2 : x2, b2 = axes.steep ? x2 : y2;
    if (a1 == a2)
        return;
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int inc = Fixed16Dot16Div(b2 - b1, a2 - a1);
    const int a = (a1 + 32) >> 6;
    const int as = (a2 + 32) >> 6;
    if (a == as)
        return;
    const int b = b1 * 1024 + ((a * 64 + (inc > 0 ? 32 : 0) - a1) * inc >> 6);
    last_ = swapped ? axes.Point(a, b >> 16) : axes.Point(as - 1, (b + (as - a - 1) * inc) >> 16);
    lastDirection_ = axes.steep ? (swapped ? BottomToTop : TopToBottom) : (swapped ? RightToLeft : LeftToRight);
    lastAxisAligned_ = std::abs(inc) < (1 << 14);
}

void LineRaster::Segment(double rx1, double ry1, double rx2, double ry2, int caps,
                         std::vector<QPoint>& pixels)
{
    if (Clip(rx1, ry1, rx2, ry2))
        return;
    const int x1 = Fixed26Dot6(rx1), y1 = Fixed26Dot6(ry1);
    const int x2 = Fixed26Dot6(rx2), y2 = Fixed26Dot6(ry2);
    const Axes axes{std::abs(x2 - x1) < std::abs(y2 - y1)};
    int a1 = axes.steep ? y1 : x1, b1 = axes.steep ? x1 : y1;
    int a2 = axes.steep ? y2 : x2, b2 = axes.steep ? x2 : y2;
    if (a1 == a2)
        return;
    int direction = axes.steep ? TopToBottom : LeftToRight;
    const int mask = axes.steep ? VerticalMask : HorizontalMask;
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
        caps = SwapCaps(caps);
        direction = axes.steep ? BottomToTop : RightToLeft;
    }
    const int inc = Fixed16Dot16Div(b2 - b1, a2 - a1);
    int b = b1 * 1024;
    // Turning back on the same axis needs the cap that the join would otherwise lack.
    if ((lastDirection_ ^ mask) == direction)
        caps |= swapped ? CapEnd : CapBegin;
    if (caps & CapBegin) {
        a1 -= 32;
        b -= inc >> 1;
    }
    if (caps & CapEnd)
        a2 += 32;
    int a = (a1 + 32) >> 6;
    int as = (a2 + 32) >> 6;
    // A cap must not reach back over the pixel where the previous segment ended.
    if ((caps & CapBegin) && (axes.steep ? last_.y() : last_.x()) == a + 1)
        ++a;
    QPoint last = last_;
    if (a != as) {
        b += (a * 64 + (inc > 0 ? 32 : 0) - a1) * inc >> 6;
        QPoint first = axes.Point(a, b >> 16);
        last = axes.Point(as - 1, (b + (as - a - 1) * inc) >> 16);
        if (swapped)
            std::swap(first, last);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (last_.x() != NoPixel) {
            if (first == last_) {
                // The join's pixel is drawn once.
                if (swapped) {
                    --as;
                } else {
                    ++a;
                    b += inc;
                }
            } else if (lastDirection_ != direction &&
                       ((axisAligned && lastAxisAligned_ && last_.x() != first.x() && last_.y() != first.y()) ||
                        std::abs(last_.x() - first.x()) > 1 || std::abs(last_.y() - first.y()) > 1)) {
                // A gap at the join gets its pixel.
                if (swapped) {
                    ++as;
                } else {
                    --a;
                    b -= inc;
                }
            }
        }
        lastDirection_ = direction;
        lastAxisAligned_ = axisAligned;
        do {
            pixels.push_back(axes.Point(a, b >> 16));
            b += inc;
        } while (++a < as);
    }
    last_ = last;
}

void LineRaster::Polyline(std::span<const QPoint> points, std::vector<QPoint>& pixels)
{
    if (points.size() >= 2)
        Start(points, points.size() - 1, pixels);
}

LineRaster::Join LineRaster::Start(std::span<const QPoint> points, std::size_t segments, std::vector<QPoint>& pixels)
{
    last_ = QPoint(NoPixel, NoPixel);
    lastDirection_ = NoDirection;
    lastAxisAligned_ = false;
    // A polyline that ends where it began has no caps, and starts with the join of its last
    // segment.
    const std::size_t n = points.size();
    if (n >= 2 && points.front() == points.back())
        LastPointOfClosing(points[n - 2].x(), points[n - 2].y(), points[n - 1].x(), points[n - 1].y());
    Segments(points, 1, segments + 1, pixels);
    return {last_, lastDirection_, lastAxisAligned_};
}

void LineRaster::Continue(std::span<const QPoint> points, std::size_t done, const Join& join,
                          std::vector<QPoint>& pixels)
{
    last_ = join.last;
    lastDirection_ = join.direction;
    lastAxisAligned_ = join.axisAligned;
    Segments(points, done + 1, points.size(), pixels);
}

void LineRaster::Segments(std::span<const QPoint> points, std::size_t first, std::size_t last,
                          std::vector<QPoint>& pixels)
{
    const bool closed = points.front() == points.back();
    for (std::size_t k = first; k < last; ++k) {
        int caps = NoCaps;
        if (!closed && k == 1)
            caps |= CapBegin;
        if (!closed && k + 1 == points.size())
            caps |= CapEnd;
        Segment(points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y(), caps, pixels);
    }
}

LineRaster::Join LineRaster::Join::Moved(QPoint by) const
{
    // A lost pixel stays lost; its other coordinate still counts for a cap.
    return {QPoint(last.x() == NoPixel ? NoPixel : last.x() + by.x(), last.y() == NoPixel ? NoPixel : last.y() + by.y()),
            direction, axisAligned};
}
