// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonPrint.h"

#include "ChartGeometry.h"
#include "ChartView.h"
#include "FollowLanguage.h"

#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

#include <memory>

namespace {

// The page in points (1/72 inch), A4 landscape less its margins.
constexpr qreal MarginMm = 12;
// An upper limit, not a reserved width. Where the page's height limits the chart's scale, the
// chart ends further left and the right column begins there, so it becomes wider than the
// remaining 0.36.
constexpr qreal ChartShare = 0.64;       // of the page's width
constexpr qreal LabelShare = 0.5;        // of the right column's width, the rest for the value
constexpr qreal GapPoints = 18;
constexpr int TitlePoints = 16;
constexpr int HeadingPoints = 11;
constexpr int TextPoints = 10;

// The painter's unit is a point, so a font's size in points is its size in the painter's pixels.
QFont PageFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size set in points would be converted with the device's resolution and then enlarged again
    // by the scale AskToPrint puts on the painter. A pixel size goes through that scale alone.
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void SetUpPrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    // A4 landscape is 297 × 210 mm, so 12 mm on each side leave 273 × 186 mm, about 774 × 527
    // points.
    printer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

// Expects a painter already scaled so that one unit is a point, since the font sizes and gaps are
// fixed numbers. Everything else is derived from the page rectangle, so another paper size works
// too. The painter's state is restored at the end.
void PaintLesson(QPainter& painter, const QRectF& page, const PrintedLesson& lesson)
{
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);

    painter.setFont(PageFont(TitlePoints, true));
    const QFontMetricsF titleMetrics(painter.font());
    // Text drawn at a point has its baseline there, so the ascent is added to keep the title's top
    // at the page's edge.
    painter.drawText(QPointF(page.left(), page.top() + titleMetrics.ascent()), lesson.title);
    const qreal top = page.top() + titleMetrics.height() * 1.5;

    // The chart with its legend band, scaled into the left part as a whole.
    const QSizeF picture = lesson.chart.deviceIndependentSize();
    const int band = lesson.legend.empty() ? 0 : LegendBandHeight;
    const QSizeF chartSize(picture.width(), picture.height() + band);
    const QRectF area(page.left(), top, page.width() * ChartShare, page.bottom() - top);
    // The smaller ratio keeps the proportions and fits both directions: a chart of 900 × 600 with
    // its band, in an area of 495 × 500, gets min(0.55, 0.83) = 0.55.
    const qreal scale = std::min(area.width() / chartSize.width(), area.height() / chartSize.height());
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is the device-independent size, so a picture with a higher pixel ratio covers the
    // same place in finer detail and the curves still match it.
    painter.drawImage(QRectF(QPointF(), picture), lesson.chart);
    painter.save();
    // The curves count from the plot's corner, the legend from the picture's. The inner save and
    // restore confine this shift to the curves.
    painter.translate(ChartGeometry::PlotLeft, ChartGeometry::PlotTop);
    PaintCurvesWithPainter(painter, lesson.curves);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    if (band)
        PaintLegend(painter, QRect(0, qRound(picture.height()), qRound(picture.width()), band), lesson.legend);
    painter.restore();

    // The boxes' values in the right part, label and value in two columns.
    const qreal left = area.left() + chartSize.width() * scale + GapPoints;
    const QRectF column(left, top, page.right() - left, page.bottom() - top);
    qreal y = column.top();
    for (const PrintedLesson::Group& group : lesson.groups) {
        painter.setFont(PageFont(HeadingPoints, true));
        const QFontMetricsF heading(painter.font());
        // For the heading y is a baseline; after the descent and a fifth of the height are added,
        // it is the top edge of the first line's boxes.
        y += heading.ascent();
        painter.drawText(QPointF(column.left(), y), group.heading);
        y += heading.descent() + heading.leading() + heading.height() * 0.2;
        painter.setFont(PageFont(TextPoints));
        const QFontMetricsF text(painter.font());
        for (const auto& [label, value] : group.lines) {
            // A line without a value, such as a fit's, takes the whole width.
            const QRectF labelBox(column.left(), y, column.width() * (value.isEmpty() ? 1 : LabelShare),
                                  page.bottom() - y);
            const QRectF valueBox(column.left() + column.width() * LabelShare, y, column.width() * (1 - LabelShare),
                                  page.bottom() - y);
            // Both boxes reach down to the page's end so that long text can wrap. The heights
            // really used are measured, and the taller one moves y: a label of one line beside a
            // value of two advances by two.
            const QRectF used = painter.boundingRect(labelBox, Qt::TextWordWrap, label);
            const QRectF usedValue = painter.boundingRect(valueBox, Qt::TextWordWrap, value);
            painter.drawText(labelBox, Qt::TextWordWrap, label);
            painter.drawText(valueBox, Qt::TextWordWrap, value);
            y += std::max(used.height(), usedValue.height()) + text.leading();
        }
        y += text.height() * 0.8;
    }
    painter.restore();
}

PrintAction::PrintAction(QWidget& window, std::function<PrintedLesson()> lesson)
    : QObject(&window), window_(window), lesson_(std::move(lesson)), action_(new QAction(&window))
{
    action_->setObjectName(QStringLiteral("PrintAction"));
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addActions({separator, action_});
    connect(action_, &QAction::triggered, this, &PrintAction::AskToPrint);
    // The key belongs to this shortcut alone, and the action only shows it after the tab in its
    // text. With the same key on the action as well, Qt would find it ambiguous and trigger
    // neither.
    connect(new QShortcut(QKeySequence::Print, &window), &QShortcut::activated, this, &PrintAction::AskToPrint);
    FollowLanguage(window, [this] {
        action_->setText(tr("Drucken …") + '\t' +
                         QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText));
    });
}

void PrintAction::AskToPrint()
{
    // The page is what the window shows when the dialog opens.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    SetUpPrinter(*printer);
    auto* dialog = new QPrintDialog(printer.get(), &window_);
    dialog->setWindowFlags(Qt::Dialog | Qt::BypassGraphicsProxyWidget);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [printer, lesson = lesson_()] {
        QPainter painter(printer.get());
        // Read only after acceptance, so paper or orientation changed in the dialog count. The
        // painter's origin is already the printable area's corner, hence only the size is passed
        // on.
        const QRectF page = printer->pageLayout().paintRect(QPageLayout::Point);
        // One unit a point, from the printable area's corner.
        const qreal perPoint = printer->resolution() / 72.0;
        painter.scale(perPoint, perPoint);
        PaintLesson(painter, QRectF(QPointF(), page.size()), lesson);
    });
    dialog->open();
}
