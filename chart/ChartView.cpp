// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include "CurveStamp.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

using curve_stamp::ForEachPolyline;
using curve_stamp::PlotRect;
using curve_stamp::SweepClip;

// Qt's own AVX code (image fills and copies) leaves the upper halves of the AVX registers in
// use; until they are cleared, its SSE code, the stroker of wide pens among it, runs several
// times slower.
[[gnu::target("avx")]] void ClearUpperHalves()
{
    __builtin_ia32_vzeroupper();
}

// The image the painter writes into and the whole-pixel offset of its user space there, when
// the direct writer can serve it.
QImage* DirectTarget(QPainter& painter, QPoint& offset)
{
    QPaintEngine* engine = painter.paintEngine();
    // The cast to QImage below is valid only because the raster engine's device has reported
    // itself as an image.
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    // Both formats hold a pixel in 32 bits and an opaque colour reads the same in either, so one
    // write serves both.
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // The direct writer replaces pixels without blending or scaling, so any setting that would
    // alter the result is left to the painter.
    if (image->devicePixelRatio() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1)
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return nullptr;
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    // The casts truncate: a shift of 10.5 becomes 10, fails this comparison and goes to the
    // painter.
    if (dx != transform.dx() || dy != transform.dy())
        return nullptr;
    offset = QPoint(dx, dy);
    return image;
}

}  // namespace

void PaintCurvesInto(QImage& target, QPoint origin, const QRegion& clip, const RecordingSurface& curves)
{
    const QRect device = target.rect();
    // The writes below index memory unchecked; cutting the region to the image here is what keeps
    // them in bounds.
    const QRegion allowed = clip & QRegion(PlotRect.translated(origin)) & QRegion(device);
    if (allowed.isEmpty())
        return;
    const std::vector<QRect> rects(allowed.begin(), allowed.end());
    // Rows are stepped in pixels, not bytes: 2800 bytes per line give a stride of 700.
    const int stride = static_cast<int>(target.bytesPerLine() / sizeof(QRgb));
    auto* const bits = reinterpret_cast<QRgb*>(target.bits());
    StampCurves(device, origin, rects, curves,
                [&](int x, int y, std::uint32_t rgb) { bits[y * stride + x] = 0xFF000000u | rgb; });
}

void PaintCurvesWithPainter(QPainter& painter, const RecordingSurface& curves)
{
    // The instruction faults on a processor without AVX, so support is tested once and remembered.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ClearUpperHalves();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(PlotRect, Qt::IntersectClip);
    ForEachPolyline(curves, [&](int width, std::uint32_t rgb, std::span<const QPoint> line) {
        painter.setPen(QPen(QColor::fromRgb(rgb), 1));
        const QPolygon polygon(QList<QPoint>(line.begin(), line.end()));
        // A pen of width 3 becomes nine one-pixel copies, shifted 0 to 2 pixels left and up.
        for (int up = 0; up < width; ++up) {
            painter.save();
            // At up = 2 the clip ends at row 471, so a line on row 474, moved to 472, stays
            // hidden.
            painter.setClipRect(SweepClip(up), Qt::IntersectClip);
            for (int left = 0; left < width; ++left)
                painter.drawPolyline(polygon.translated(-left, -up));
            // Lifts the narrowed clip, which would otherwise also cut the next polyline.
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
    // An empty system clip means that none is set; intersecting with it would erase everything.
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        clip &= system;
    // The painter reports its clip in user coordinates, so it is mapped to image pixels before it
    // joins the others.
    if (painter.hasClipping())
        clip &= painter.deviceTransform().map(painter.clipRegion());
    PaintCurvesInto(*target, offset, clip, curves);
}

QImage ChartWithCurves(const QImage& picture, const RecordingSurface& curves)
{
    // A picture already in RGB32 shares its data here; the write access in PaintCurvesInto then
    // detaches the copy, leaving `picture` unchanged.
    QImage chart = picture.convertToFormat(QImage::Format_RGB32);
    PaintCurvesInto(chart, QPoint(ChartGeometry::PlotLeft, ChartGeometry::PlotTop), QRegion(chart.rect()), curves);
    return chart;
}
