// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResidualStrip.h"

#include "ChartGeometry.h"
#include "Plotter.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// Paints the deviations of measured points from two model curves as markers over the radius.
// SetResiduals replaces both lists and schedules a repaint, and Clear does the same with empty
// ones. paintEvent lays everything out anew from the widget's height: backdrop and scales first,
// then caption and legend, then the markers on top. Legend and plot share DrawMarker, so the
// symbols agree. Vertically the scale follows the widget's height, while the radius scale is
// fixed.
constexpr double Reach = 4;          // σ, the largest residual drawn in place
constexpr int FrameWidth = 625;      // px, as the chart's frame: radius 0 .. 31.25 kpc
constexpr int CaptionHeight = 20;    // px above the frame
constexpr int TickLabelHeight = 16;  // px below the frame
constexpr int LabelGap = 6;          // px between the value labels and the frame
constexpr int MarkerRadius = 3;      // px
constexpr int ArrowSize = 5;         // px, the arrowhead of a residual beyond the strip
constexpr int TickLength = 3;        // px below the frame
constexpr int TickLabelWidth = 40;   // px, centred on the tick
constexpr int LegendMarkerGap = 4;   // px between a legend marker and its text
constexpr int LegendEntryGap = 14;   // px between the legend's entries
constexpr int RadiusStepKpc = 5;
constexpr int LastRadiusKpc = 30;
constexpr int TextPixels = 12;

const QColor PlotGrey(234, 234, 234);
const QColor LineGrey(120, 120, 120);
const QColor MarkGrey(160, 160, 160);

// Sized in pixels, because the caption and label heights it has to fit are pixels too. The style
// hint steers the substitute if the family is missing.
QFont TextFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(TextPixels);
    font.setBold(bold);
    return font;
}

QColor MarkerColour(bool mond)
{
    return mond ? QColor::fromRgb(Green) : QColor(Qt::black);
}

// A residual's marker: a filled disc for the total curve, an open diamond for MOND.
void DrawMarker(QPainter& painter, QPointF at, bool mond)
{
    const QColor colour = MarkerColour(mond);
    painter.setPen(QPen(colour, mond ? 1.5 : 1));
    if (mond) {
        // One pixel more than the disc's radius, since a diamond of equal reach covers less area
        // and would look smaller.
        const double r = MarkerRadius + 1;
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF{QPointF(at.x(), at.y() - r), QPointF(at.x() + r, at.y()),
                                      QPointF(at.x(), at.y() + r), QPointF(at.x() - r, at.y())});
    } else {
        painter.setBrush(colour);
        painter.drawEllipse(at, MarkerRadius, MarkerRadius);
    }
}

// A residual beyond the strip: an arrowhead at the edge, pointing outwards.
void DrawArrow(QPainter& painter, double x, double edge, bool up, bool mond)
{
    // Rows grow downwards, so an arrow pointing up has its base below the tip, at edge + 5. The
    // tip itself touches the edge and the whole arrowhead stays inside the frame.
    const double back = up ? ArrowSize : -ArrowSize;
    painter.setPen(QPen(MarkerColour(mond), 1));
    painter.setBrush(MarkerColour(mond));
    painter.drawPolygon(QPolygonF{QPointF(x, edge), QPointF(x - ArrowSize, edge + back),
                                  QPointF(x + ArrowSize, edge + back)});
}

}  // namespace

ResidualStrip::ResidualStrip(QWidget* parent) : QWidget(parent)
{
}

void ResidualStrip::SetResiduals(std::vector<Residual> total, std::vector<Residual> mond)
{
    // The lists arrive by value and are moved in, so the widget owns them and a later repaint
    // needs nothing from the caller.
    total_ = std::move(total);
    mond_ = std::move(mond);
    update();
}

void ResidualStrip::Clear()
{
    SetResiduals({}, {});
}

void ResidualStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    // Whatever height the caption and the tick labels leave goes to the frame. A widget 116 px
    // high has a frame of 80 px, which gives 10 px per σ with the zero line at row 60; a residual
    // of +3 then lies at row 30.
    const QRect frame(OriginX, CaptionHeight, FrameWidth, height() - CaptionHeight - TickLabelHeight);
    const double middle = frame.top() + frame.height() / 2.0;
    const double perSigma = frame.height() / (2 * Reach);
    // Subtracted, because rows grow downwards while positive residuals belong above the zero line.
    const auto rowOf = [&](double value) { return middle - value * perSigma; };
    // Uses the chart's own pixels per kpc, so a point stands at the same distance from radius 0
    // here and in the chart.
    const auto columnOf = [](double kpc) { return OriginX + kpc * ChartGeometry::PixelsPerKpc; };

    painter.fillRect(frame, PlotGrey);
    painter.setFont(TextFont(true));
    for (const int mark : {3, 1, 0, -1, -3}) {
        const double y = rowOf(mark);
        const Qt::PenStyle style = mark == 0 ? Qt::SolidLine : std::abs(mark) == 1 ? Qt::DashLine : Qt::DotLine;
        painter.setPen(QPen(mark == 0 ? LineGrey : MarkGrey, 1, style));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        // Back to black after the grey line; the ticks below are drawn with this pen as well.
        painter.setPen(Qt::black);
        // The typographic minus is used because it matches the plus sign better than a hyphen
        // does.
        const QString label = mark > 0 ? QStringLiteral("+%1").arg(mark)
                              : mark < 0 ? QStringLiteral("\u2212%1").arg(-mark)
                                         : QStringLiteral("0");
        // The box reaches equally far above and below the line, so vertical centring puts the
        // label level with its mark.
        painter.drawText(QRectF(0, y - TextPixels, OriginX - LabelGap, 2 * TextPixels),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (int kpc = 0; kpc <= LastRadiusKpc; kpc += RadiusStepKpc) {
        const double x = columnOf(kpc);
        painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + TickLength));
        painter.drawText(QRectF(x - TickLabelWidth / 2.0, frame.bottom() + 2, TickLabelWidth, TickLabelHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter, QString::number(kpc));
    }
    // The border is drawn after the marks and covers their ends. The empty brush keeps the
    // rectangle from painting over them.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.setFont(TextFont(false));
    const QRect caption(frame.left(), 0, frame.width(), CaptionHeight);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ResidualStrip", "Abweichung der Messpunkte in Fehlerbalken:  "
                                                                  "(gemessen − Modell) / Fehler"));

    // Switched on only now, so the straight lines above stay crisp and the round and slanted
    // markers become smooth.
    painter.setRenderHint(QPainter::Antialiasing);
    // The legend, right-aligned in the caption row, names the markers once both are shown.
    if (!mond_.empty()) {
        const QFontMetrics metrics(painter.font());
        // x moves from right to left: each entry takes its text first, then its marker. MOND
        // therefore ends at the right edge and the total curve stands to its left.
        double x = caption.right();
        const double y = caption.center().y() + 0.5;
        for (const auto& [text, mond] :
             {std::pair{QCoreApplication::translate("ResidualStrip", "MOND"), true},
              std::pair{QCoreApplication::translate("ResidualStrip", "Gesamtkurve"), false}}) {
            x -= metrics.horizontalAdvance(text);
            painter.setPen(Qt::black);
            // Drawn at a point, text sits on its baseline, so the row's centre is shifted down by
            // about half the ascent.
            painter.drawText(QPointF(x, caption.center().y() + metrics.ascent() / 2.0 - 1), text);
            // Moves to the marker's centre: 4 px of gap plus 3 px of radius. The same radius is
            // taken off again on the far side, before the gap to the next entry.
            x -= MarkerRadius + LegendMarkerGap;
            DrawMarker(painter, QPointF(x, y), mond);
            x -= MarkerRadius + LegendEntryGap;
        }
    }

    // Widened sideways by half an arrowhead so that markers at radius 0 are not cut in two; points
    // further outside the radius range disappear.
    painter.setClipRect(frame.adjusted(-ArrowSize, 0, ArrowSize, 0));
    // MOND comes second, so its open diamonds lie over the black discs and leave them visible.
    // Pointers spare a copy of the lists.
    for (const auto& [residuals, mond] : {std::pair{&total_, false}, std::pair{&mond_, true}}) {
        for (const Residual& r : *residuals) {
            const double x = columnOf(r.radius);
            // Exactly ±4 is still a marker, centred on the frame's edge and half clipped; beyond
            // that an arrow shows just the direction.
            if (std::abs(r.value) > Reach)
                DrawArrow(painter, x, r.value > 0 ? frame.top() : frame.bottom(), r.value > 0, mond);
            else
                DrawMarker(painter, QPointF(x, rowOf(r.value)), mond);
        }
    }
}
