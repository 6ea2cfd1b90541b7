// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include "LineRaster.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

// Qt's own AVX code (image fills and copies) leaves the upper halves of the AVX registers in
// use; until they are cleared, its SSE code, the stroker of wide pens among it, runs several
// times slower.
[[gnu::target("avx")]] void ClearUpperHalves()
{
    __builtin_ia32_vzeroupper();
}

const QRect PlotRect(0, 0, ChartGeometry::PlotWidth, ChartGeometry::PlotHeight);

// The part of the plot that the copy of a wide line shifted up by `up` rows may paint: above
// the plot's last row only what lies over the line inside the plot.
QRect SweepClip(int up)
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

// The image the painter writes into and the whole-pixel offset of its user space there, when
// the direct writer can serve it.
QImage* DirectTarget(QPainter& painter, QPoint& offset)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (image->devicePixelRatio() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1)
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return nullptr;
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    if (dx != transform.dx() || dy != transform.dy())
        return nullptr;
    offset = QPoint(dx, dy);
    return image;
}

}  // namespace

void PaintCurvesInto(QImage& target, QPoint origin, const QRegion& clip, const RecordingSurface& curves)
{
    const QRect device = target.rect();
    const QRegion allowed = clip & QRegion(PlotRect.translated(origin)) & QRegion(device);
    if (allowed.isEmpty())
        return;
    const std::vector<QRect> rects(allowed.begin(), allowed.end());
    const int stride = static_cast<int>(target.bytesPerLine() / sizeof(QRgb));
    auto* const bits = reinterpret_cast<QRgb*>(target.bits());
    LineRaster raster(device);
    const QRect margin = device.adjusted(-1, -1, 2, 2);
    std::vector<QPoint> points;
    std::vector<QPoint> shared;
    std::vector<QPoint> pixels;
    // Sets the pixels, moved by `shift`, that lie inside the sweep's clip.
    const auto stamp = [&](const std::vector<QPoint>& from, QRgb colour, QPoint shift, const QRect& sweep) {
        for (const QRect& r : rects) {
            const QRect area = r & sweep;
            const int left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();
            for (const QPoint p : from) {
                const int x = p.x() + shift.x();
                const int y = p.y() + shift.y();
                if (x >= left && x <= right && y >= top && y <= bottom)
                    bits[y * stride + x] = colour;
            }
        }
    };
    const auto place = [&](std::span<const QPoint> line, QPoint shift) {
        points.clear();
        for (const QPoint p : line)
            points.push_back(p + origin + shift);
    };
    ForEachPolyline(curves, [&](int width, std::uint32_t rgb, std::span<const QPoint> line) {
        const QRgb colour = 0xFF000000u | rgb;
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
            const QRect sweep = SweepClip(up).translated(origin);
            for (int left = 0; left < width; ++left) {
                const QPoint shift(-left, -up);
                stamp(shared, colour, shift, sweep);
                if (done + 1 < n) {
                    place(line, shift);
                    pixels.clear();
                    if (done > 0 || !closed)
                        raster.Continue(points, done, join.Moved(shift), pixels);
                    else
                        raster.Polyline(points, pixels);
                    stamp(pixels, colour, QPoint(), sweep);
                }
            }
        }
    });
}

void PaintCurvesWithPainter(QPainter& painter, const RecordingSurface& curves)
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ClearUpperHalves();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(PlotRect, Qt::IntersectClip);
    ForEachPolyline(curves, [&](int width, std::uint32_t rgb, std::span<const QPoint> line) {
        painter.setPen(QPen(QColor::fromRgb(rgb), 1));
        const QPolygon polygon(QList<QPoint>(line.begin(), line.end()));
        for (int up = 0; up < width; ++up) {
            painter.save();
            painter.setClipRect(SweepClip(up), Qt::IntersectClip);
            for (int left = 0; left < width; ++left)
                painter.drawPolyline(polygon.translated(-left, -up));
            painter.restore();
        }
    });
    painter.restore();
}

void PaintCurves(QPainter& painter, const RecordingSurface& curves)
{
    QPoint offset;
    QImage* target = DirectTarget(painter, offset);
    if (!target) {
        PaintCurvesWithPainter(painter, curves);
        return;
    }
    QRegion clip(target->rect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        clip &= system;
    if (painter.hasClipping())
        clip &= painter.deviceTransform().map(painter.clipRegion());
    PaintCurvesInto(*target, offset, clip, curves);
}

QImage ChartWithCurves(const QImage& picture, const RecordingSurface& curves)
{
    QImage chart = picture.convertToFormat(QImage::Format_RGB32);
    PaintCurvesInto(chart, QPoint(ChartGeometry::PlotLeft, ChartGeometry::PlotTop), QRegion(chart.rect()), curves);
    return chart;
}
