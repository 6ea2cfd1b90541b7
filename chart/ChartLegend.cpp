// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartLegend.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <string_view>

namespace {

struct CurveWord {
    std::string_view name;
    const char* text;
};

// The names are compared with Curve::name, so a curve missing from this table gets no legend
// entry. The texts are only marked for translation here and looked up on each LegendEntries call.
constexpr CurveWord CurveWords[] = {
    {"disk", QT_TRANSLATE_NOOP("ChartLegend", "Scheibe")},
    {"halo", QT_TRANSLATE_NOOP("ChartLegend", "Halo")},
    {"gas", QT_TRANSLATE_NOOP("ChartLegend", "Gas (HI)")},
    {"total", QT_TRANSLATE_NOOP("ChartLegend", "Gesamt")},
    {"mond", QT_TRANSLATE_NOOP("ChartLegend", "MOND")},
};

const QColor MarkerNavy(0, 0, 128);  // the chart pictures' observed points
constexpr int SampleLength = 28;     // pixels of a curve's line in the band
constexpr int EntryGap = 18;
constexpr int TextGap = 6;

}  // namespace

// Entries keep the order of the curves, with the observed points last. Their width of 0 tells
// PaintLegend to draw a diamond instead of a line.
std::vector<LegendEntry> LegendEntries(std::span<const Curve> curves, bool observedPoints)
{
    std::vector<LegendEntry> entries;
    for (const Curve& curve : curves) {
        for (const CurveWord& word : CurveWords) {
            if (word.name == curve.name)
                entries.push_back({QCoreApplication::translate("ChartLegend", word.text),
                                   QColor::fromRgb(curve.pen.rgb), curve.pen.width});
        }
    }
    if (observedPoints)
        entries.push_back({QCoreApplication::translate("ChartLegend", "Messpunkte"), MarkerNavy, 0});
    return entries;
}

// Lays the entries out in one row from the left, without wrapping or shrinking, so long texts can
// run past the band's right edge.
void PaintLegend(QPainter& painter, const QRect& band, std::span<const LegendEntry> entries)
{
    painter.save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The sizes follow the band's height: 28 pixels give 12-pixel letters and a diamond reaching 4
    // pixels each way.
    font.setPixelSize(band.height() * 3 / 7);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int middle = band.center().y();
    int x = band.left() + EntryGap;
    for (const LegendEntry& entry : entries) {
        if (entry.width > 0) {
            // A flat cap ends the line at its end points; a square one would lengthen wide pens
            // into the gap before the text.
            painter.setPen(QPen(entry.colour, entry.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(x, middle, x + SampleLength, middle);
        } else {
            const int reach = band.height() / 7;
            const int centre = x + SampleLength / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawPolygon(QPolygon({QPoint(centre - reach, middle), QPoint(centre, middle - reach),
                                          QPoint(centre + reach, middle), QPoint(centre, middle + reach)}));
        }
        x += SampleLength + TextGap;
        painter.setPen(Qt::black);
        // drawText takes the baseline, so it is set about half the ascent below the middle to
        // centre the letters on the sample.
        painter.drawText(QPoint(x, middle + metrics.ascent() / 2 - 1), entry.text);
        x += metrics.horizontalAdvance(entry.text) + EntryGap;
    }
    painter.restore();
}

QImage WithLegend(const QImage& chart, std::span<const LegendEntry> entries)
{
    QImage out(chart.width(), chart.height() + LegendBandHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and PaintLegend paints no background of its own.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, chart);
    PaintLegend(painter, QRect(0, chart.height(), chart.width(), LegendBandHeight), entries);
    return out;
}
