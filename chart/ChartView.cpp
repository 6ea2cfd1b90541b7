// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include <algorithm>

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

}  // namespace

void PaintCurves(QPainter& painter, const RecordingSurface& curves)
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ClearUpperHalves();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(QRect(0, 0, ChartGeometry::PlotWidth, ChartGeometry::PlotHeight), Qt::IntersectClip);
    QPoint current;
    QPolygon line;
    int width = 1;
    // A wide pen is the thin line swept by a square of its width (up and to the left, as a
    // plain wide pen lies): the same rows, without the toolkit's slow general stroker.
    const auto flush = [&] {
        if (line.size() > 1) {
            for (int dy = 0; dy < width; ++dy) {
                for (int dx = 0; dx < width; ++dx)
                    painter.drawPolyline(line.translated(-dx, -dy));
            }
        }
        line.clear();
    };
    for (const PlotOp& op : curves.ops()) {
        switch (op.kind) {
        case PlotOp::Kind::SetPen:
            flush();
            width = std::max(op.pen.width, 1);
            painter.setPen(QPen(QColor::fromRgb(op.pen.rgb), 1));
            break;
        case PlotOp::Kind::MoveTo:
            flush();
            current = QPoint(op.x, op.y);
            break;
        case PlotOp::Kind::LineTo:
            if (line.isEmpty())
                line << current;
            current = QPoint(op.x, op.y);
            line << current;
            break;
        }
    }
    flush();
    painter.restore();
}

QImage ChartWithCurves(const QImage& picture, const RecordingSurface& curves)
{
    QImage chart = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&chart);
    painter.translate(ChartGeometry::PlotLeft, ChartGeometry::PlotTop);
    PaintCurves(painter, curves);
    return chart;
}
