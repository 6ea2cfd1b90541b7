// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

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
    painter.setClipRect(QRect(0, 0, plot::Width, plot::Height), Qt::IntersectClip);
    QPoint current;
    QPolygon line;
    const auto flush = [&] {
        if (line.size() > 1)
            painter.drawPolyline(line);
        line.clear();
    };
    for (const PlotOp& op : curves.ops()) {
        switch (op.kind) {
        case PlotOp::Kind::SetPen:
            flush();
            painter.setPen(QPen(QColor::fromRgb(op.pen.rgb), op.pen.width, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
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
    painter.translate(plot::OriginX, plot::OriginY);
    PaintCurves(painter, curves);
    return chart;
}
