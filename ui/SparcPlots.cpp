// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcPlots.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSvgGenerator>

#include <array>

namespace {

// Draws the rotation curve with its residual strip and the acceleration relation on QCustomPlot
// widgets, and scales, copies and saves such plots. Each view makes its graphs once in its
// constructor; later calls exchange their data and names and replot. RotationCurveView keeps a
// copy of the plot last shown, from which the axes are reset and the legend is placed long after
// Show() has returned. AccelerationView takes the catalogue and the chosen galaxy through separate
// calls, so a new galaxy leaves the grey points alone. The free functions at the end work on
// either view and render it anew for a file or the clipboard.
QPen CurvePen(const CurveStyle& style)
{
    // The two model curves, total and MOND, stand out by a wider line than the components.
    QPen pen(style.colour, style.kind == CurveKind::Total || style.kind == CurveKind::Mond ? 2.2 : 1.6);
    if (style.dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

// QCustomPlot takes QVector, the computed plots hold std::vector, so the values are copied.
QVector<double> ToVector(const std::vector<double>& values) { return {values.begin(), values.end()}; }

// Zoom and drag in both directions of one axis rectangle.
void AllowZoom(QCPAxisRect* rect, Qt::Orientations orientations)
{
    rect->setRangeDrag(orientations);
    rect->setRangeZoom(orientations);
}

const QColor CatalogueGrey(190, 190, 190);
const QColor Highlight(210, 30, 30);

// The export size of a plot: as large as shown, but never a thumbnail.
QSize ExportSize(const QCustomPlot& plot) { return plot.size().expandedTo(QSize(800, 560)); }

}  // namespace

RotationCurveView::RotationCurveView(QWidget* parent) : QCustomPlot(parent)
{
    // The new row pushes the axis rectangle that QCustomPlot made from row 0 to row 1. Row 0 then
    // takes the title and row 2 the residual strip.
    plotLayout()->insertRow(0);
    title_ = new QCPTextElement(this, QString(), QFont(font().family(), font().pointSize() + 1, QFont::Bold));
    plotLayout()->addElement(0, 0, title_);
    residualRect_ = new QCPAxisRect(this);
    plotLayout()->addElement(2, 0, residualRect_);
    // The curves get about three times the height of the residual strip when the window grows.
    plotLayout()->setRowStretchFactor(1, 3);
    plotLayout()->setRowStretchFactor(2, 1);
    // The tick labels of the two rectangles differ in width. The shared margin group gives both
    // the same left and right margins, so a radius lies in the same pixel column above and below.
    auto* margins = new QCPMarginGroup(this);
    axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    residualRect_->setMarginGroup(QCP::msLeft | QCP::msRight, margins);

    QCPAxis* rx = residualRect_->axis(QCPAxis::atBottom);
    QCPAxis* ry = residualRect_->axis(QCPAxis::atLeft);
    ry->setLabel(QStringLiteral("(V_obs − V)/σ"));
    // The two radius axes follow each other, whichever is dragged or zoomed. The pair of
    // connections does not run in a circle, since setRange() signals nothing when the range is
    // already the same.
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rx, qOverload<const QCPRange&>(&QCPAxis::setRange));
    connect(rx, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), xAxis, qOverload<const QCPRange&>(&QCPAxis::setRange));

    // Graphs of a layer are painted in the order they are made: the curves in the order of
    // CurveStyles(), then the observed points over them.
    for (const CurveStyle& style : CurveStyles()) {
        QCPGraph* graph = addGraph();
        graph->setPen(CurvePen(style));
        curves_[style.kind] = graph;
    }
    observed_ = addGraph();
    observed_->setLineStyle(QCPGraph::lsNone);
    observed_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::black, Qt::white, 5));
    // Error bars have no positions of their own: they take them from observed_ by index, so Show()
    // must give as many errors as points.
    errors_ = new QCPErrorBars(xAxis, yAxis);
    errors_->setDataPlottable(observed_);
    errors_->setPen(QPen(QColor(60, 60, 60)));
    // A new plottable enters the legend by itself. The error bars, the zero line and the residuals
    // are taken out, as they would add rows that explain nothing.
    errors_->removeFromLegend();

    zero_ = addGraph(rx, ry);
    zero_->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    zero_->removeFromLegend();
    // Residuals exist for the two models that can be compared with the measurement, in the colour
    // of their curves.
    for (CurveKind kind : {CurveKind::Total, CurveKind::Mond}) {
        QCPGraph* graph = addGraph(rx, ry);
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Style(kind).colour, 5));
        graph->removeFromLegend();
        residuals_[kind] = graph;
    }

    // Names the graphs made above, so it has to come after the last of them.
    Retranslate();
    legend->setVisible(true);
    legend->setBrush(QColor(255, 255, 255, 220));
    // Rotation curves rise from the origin: the upper left corner stays free.
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    // Both axis rectangles allow drag and zoom, but this has an effect only together with
    // setInteractions() below.
    AllowZoom(axisRect(), Qt::Horizontal | Qt::Vertical);
    AllowZoom(residualRect_, Qt::Horizontal | Qt::Vertical);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // FitAxes() only sets ranges, hence the replot after it.
    connect(this, &QCustomPlot::mouseDoubleClick, this, [this] {
        FitAxes();
        replot();
    });
}

void RotationCurveView::Retranslate()
{
    xAxis->setLabel(tr("Radius R (kpc)"));
    yAxis->setLabel(tr("Rotationsgeschwindigkeit (km/s)"));
    residualRect_->axis(QCPAxis::atBottom)->setLabel(xAxis->label());
    // Hidden graphs are renamed too, because Show() brings them back without setting a name.
    for (auto& [kind, graph] : curves_)
        graph->setName(CurveLabel(kind));
    observed_->setName(tr("Messpunkte"));
    replot();
}

// Replaces everything shown: whatever the new plot lacks is hidden and emptied, so nothing of the
// previous galaxy remains.
void RotationCurveView::Show(const QString& title, const RotationCurvePlot& plot)
{
    // Kept because a double click and the placing of the legend need the ranges and points later,
    // when the caller's plot may be gone.
    plot_ = plot;
    title_->setText(title);
    // The last argument promises ascending radii, and QCustomPlot then skips sorting. Unsorted
    // radii would break the graph's lookups by key.
    observed_->setData(ToVector(plot.radius), ToVector(plot.velocity), true);
    errors_->setData(ToVector(plot.error));
    // Goes through the graphs, not through the plot's curves, so that kinds the plot leaves out
    // are found. Without a MOND curve in the plot, for instance, that graph is hidden, cleared and
    // dropped from the legend.
    for (auto& [kind, graph] : curves_) {
        const auto curve = std::find_if(plot.curves.begin(), plot.curves.end(),
                                        [kind](const PlotCurve& c) { return c.kind == kind; });
        const bool shown = curve != plot.curves.end();
        graph->setVisible(shown);
        if (shown) {
            graph->setData(ToVector(curve->radius), ToVector(curve->velocity), true);
            // Has no effect on a graph already listed; one that was removed returns at the end of
            // the legend.
            graph->addToLegend();
        } else {
            graph->data()->clear();
            graph->removeFromLegend();
        }
    }
    for (auto& [kind, graph] : residuals_) {
        const auto r = std::find_if(plot.residuals.begin(), plot.residuals.end(),
                                    [kind](const PlotResiduals& p) { return p.kind == kind; });
        graph->setVisible(r != plot.residuals.end());
        if (r != plot.residuals.end())
            graph->setData(ToVector(r->radius), ToVector(r->value), true);
        else
            graph->data()->clear();
    }
    // Two points make the zero line, so it ends at the galaxy's radius range when one zooms out.
    zero_->setData({plot.radiusRange.lower, plot.radiusRange.upper}, {0, 0}, true);
    FitAxes();
    replot();
}

// The radius axis of the strip needs no call here: it follows xAxis through the connection made in
// the constructor.
void RotationCurveView::FitAxes()
{
    xAxis->setRange(plot_.radiusRange.lower, plot_.radiusRange.upper);
    yAxis->setRange(plot_.velocityRange.lower, plot_.velocityRange.upper);
    residualRect_->axis(QCPAxis::atLeft)->setRange(plot_.residualRange.lower, plot_.residualRange.upper);
}

// To be called once for a view, since a second call would connect PlaceLegend() twice.
void RotationCurveView::KeepLegendClear()
{
    connect(this, &QCustomPlot::afterLayout, this, &RotationCurveView::PlaceLegend);
}

// Runs between the layout and the painting of a replot, so the legend is painted where it
// belongs in the same picture; only the inset layout is laid out again.
void RotationCurveView::PlaceLegend()
{
    const QRect area = axisRect()->rect();
    const QSize size = legend->outerRect().size();
    auto hidden = [&](const QRect& rect) {
        // Counts the points whose pixel lies under the rectangle. Points zoomed out of view fall
        // outside it and do not count.
        auto count = [&](const std::vector<double>& radius, const std::vector<double>& velocity) {
            int n = 0;
            for (std::size_t i = 0; i < radius.size(); ++i)
                n += rect.contains(QPointF(xAxis->coordToPixel(radius[i]), yAxis->coordToPixel(velocity[i])).toPoint());
            return n;
        };
        int samples = 0;
        for (const PlotCurve& curve : plot_.curves)
            samples += count(curve.radius, curve.velocity);
        // A measured point outweighs every curve: the curves are there again in the read-out.
        return std::pair(count(plot_.radius, plot_.velocity), samples);
    };
    // Top left first: rotation curves rise from the origin, so it is free for most galaxies.
    const std::array<Qt::Alignment, 4> corners{Qt::AlignTop | Qt::AlignLeft, Qt::AlignTop | Qt::AlignRight,
                                               Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    Qt::Alignment best = corners.front();
    std::optional<std::pair<int, int>> fewest;
    for (Qt::Alignment corner : corners) {
        QRect rect(QPoint(), size);
        // QRect::right() is left + width − 1, hence the + 1. With an area from 50 to 449 and a
        // legend 100 wide, the left edge becomes 449 − 100 + 1 = 350, and the legend ends at 449.
        rect.moveLeft(corner & Qt::AlignLeft ? area.left() : area.right() - size.width() + 1);
        rect.moveTop(corner & Qt::AlignTop ? area.top() : area.bottom() - size.height() + 1);
        const std::pair<int, int> count = hidden(rect);
        // Pairs compare by their first number, then by the second: one hidden point with 90
        // samples beats two points with 10. The strict comparison leaves a tie to the earlier
        // corner, so equal counts keep the legend top left.
        if (!fewest || count < *fewest) {
            fewest = count;
            best = corner;
        }
    }
    if (axisRect()->insetLayout()->insetAlignment(0) != best) {
        axisRect()->insetLayout()->setInsetAlignment(0, best);
        axisRect()->insetLayout()->update(QCPLayoutElement::upLayout);
    }
}

// Accepts the curve area and the strip alike, as both show the same radii. Over the title, the
// tick labels or the margins there is no radius.
std::optional<double> RotationCurveView::RadiusAt(QPointF position) const
{
    for (QCPAxisRect* rect : {axisRect(), residualRect_}) {
        if (rect->rect().contains(position.toPoint()))
            return rect->axis(QCPAxis::atBottom)->pixelToCoord(position.x());
    }
    return std::nullopt;
}

AccelerationView::AccelerationView(QWidget* parent) : QCustomPlot(parent)
{
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        // The logarithmic scale alone would keep the linear ticks; the ticker puts them at powers
        // of ten. The format below writes them as powers, so 1e-10 reads as 10 with a raised −10.
        axis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
        axis->setNumberFormat(QStringLiteral("eb"));
        axis->setNumberPrecision(0);
        axis->setRange(AccelerationRange.lower, AccelerationRange.upper);
    }
    xAxis->setLabel(QStringLiteral("g_bar = V_bar²/R  (m/s²)"));
    yAxis->setLabel(QStringLiteral("g_obs = V_obs²/R  (m/s²)"));

    catalogue_ = addGraph();
    catalogue_->setLineStyle(QCPGraph::lsNone);
    catalogue_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, CatalogueGrey, 3));
    // Adaptive sampling would leave out points that crowd together; the cloud is to show each
    // measurement.
    catalogue_->setAdaptiveSampling(false);
    equality_ = addGraph();
    equality_->setName(QStringLiteral("g_obs = g_bar"));
    equality_->setPen(QPen(Qt::gray, 1.2, Qt::DashLine));
    // Equality is a straight line on logarithmic axes too, so its two end points are enough.
    equality_->setData({AccelerationRange.lower, AccelerationRange.upper},
                       {AccelerationRange.lower, AccelerationRange.upper}, true);
    relation_ = addGraph();
    relation_->setPen(QPen(Qt::black, 2));
    galaxy_ = addGraph();
    galaxy_->setLineStyle(QCPGraph::lsNone);
    galaxy_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Highlight, 6));
    galaxy_->setAdaptiveSampling(false);

    Retranslate();
    legend->setVisible(true);
    legend->setBrush(QColor(255, 255, 255, 220));
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Returns to the fixed range of the constructor, which does not depend on the galaxy.
    connect(this, &QCustomPlot::mouseDoubleClick, this, [this] {
        xAxis->setRange(AccelerationRange.lower, AccelerationRange.upper);
        yAxis->setRange(AccelerationRange.lower, AccelerationRange.upper);
        replot();
    });
}

void AccelerationView::Retranslate()
{
    const QString upsilon = locale().toString(DefaultUpsilonDisk);
    const QString upsilonBulge = locale().toString(DefaultUpsilonBulge);
    // The name carries numbers and text, so it is built anew for a changed catalogue as well as
    // for a changed language. The limit is a fraction: 0.1 is written as 10 %.
    catalogue_->setName(which_ == RelationPoints::All
                            ? tr("alle %1 Galaxien (Υ %2 / %3)").arg(galaxies_).arg(upsilon, upsilonBulge)
                            : tr("%1 Galaxien, Fehler ≤ %2 % (Υ %3 / %4)")
                                  .arg(galaxies_)
                                  .arg(locale().toString(100 * RelationMaxRelativeError), upsilon, upsilonBulge));
    relation_->setName(tr("Beschleunigungsrelation (MOND)"));
    replot();
}

void AccelerationView::ShowCatalogue(const AccelerationCloud& all, int galaxies, RelationPoints which)
{
    galaxies_ = galaxies;
    which_ = which;
    // The points come galaxy by galaxy, so the data is left to QCustomPlot to sort. Retranslate()
    // then renames the graph and replots.
    catalogue_->setData(ToVector(all.baryonic), ToVector(all.observed));
    Retranslate();
}

// The relation must come with ascending g_bar, as it is passed on as sorted; the galaxy's points
// may have any order.
void AccelerationView::ShowGalaxy(const QString& name, const AccelerationCloud& galaxy,
                                  const AccelerationCloud& relation)
{
    galaxy_->setName(name);
    galaxy_->setData(ToVector(galaxy.baryonic), ToVector(galaxy.observed));
    relation_->setData(ToVector(relation.baryonic), ToVector(relation.observed), true);
    replot();
}

QString CurveTitle(const GalaxyData& galaxy, const QLocale& numbers)
{
    return QStringLiteral("%1  (D = %2 Mpc)")
        .arg(QString::fromStdString(galaxy.name), numbers.toString(galaxy.distance, 'f', 2));
}

namespace {

// Expects a font sized in points, since pointSizeF() is −1 for one sized in pixels.
QFont Scaled(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QPen Scaled(QPen pen, double factor)
{
    // Width 0 means a line one pixel wide, which no factor would change. It counts as 1 here, so a
    // factor of 1.5 makes it 1.5.
    pen.setWidthF(std::max(pen.widthF(), 1.0) * factor);
    return pen;
}

}  // namespace

// The factor applies to the present sizes, so calls multiply: 1.2 twice makes 1.44.
void ScalePlotStyle(QCustomPlot& plot, double factor)
{
    for (int k = 0; k < plot.graphCount(); ++k) {
        QCPGraph* graph = plot.graph(k);
        graph->setPen(Scaled(graph->pen(), factor));
        QCPScatterStyle scatter = graph->scatterStyle();
        scatter.setSize(scatter.size() * factor);
        scatter.setPen(Scaled(scatter.pen(), factor));
        graph->setScatterStyle(scatter);
    }
    for (int k = 0; k < plot.plottableCount(); ++k) {
        // Error bars are plottables but not graphs, so the loop above does not reach them.
        if (auto* bars = qobject_cast<QCPErrorBars*>(plot.plottable(k)))
            bars->setPen(Scaled(bars->pen(), factor));
    }
    for (QCPAxisRect* rect : plot.axisRects()) {
        for (QCPAxis* axis : rect->axes()) {
            axis->setTickLabelFont(Scaled(axis->tickLabelFont(), factor));
            axis->setLabelFont(Scaled(axis->labelFont(), factor));
            axis->setBasePen(Scaled(axis->basePen(), factor));
            axis->setTickPen(Scaled(axis->tickPen(), factor));
        }
    }
    plot.legend->setFont(Scaled(plot.legend->font(), factor));
    plot.legend->setIconSize(plot.legend->iconSize() * factor);
    // Finds the title among the layout's elements. An empty cell gives a null pointer, which the
    // cast passes on as null.
    for (int k = 0; k < plot.plotLayout()->elementCount(); ++k) {
        if (auto* text = qobject_cast<QCPTextElement*>(plot.plotLayout()->elementAt(k)))
            text->setFont(Scaled(text->font(), factor));
    }
    plot.replot();
}

QImage PlotImage(QCustomPlot& plot)
{
    constexpr double scale = 2.0;
    constexpr double dotsPerInch = 96;  // as QCustomPlot::savePng marks its pictures
    const QSize size = ExportSize(plot);
    QImage image = plot.toPixmap(size.width(), size.height(), scale).toImage();
    // 96 / 0.0254 is 3779.5, cut to 3779 dots per metre. Programs that honour the mark show the
    // picture at a normal size.
    const int dotsPerMeter = static_cast<int>(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

void CopyPlot(QCustomPlot& plot)
{
    // A width and height of 0 stand for the widget's present size, so a small plot is copied
    // small, not enlarged as for a file.
    QApplication::clipboard()->setImage(plot.toPixmap(0, 0, 2.0).toImage());
}

// A suffix other than pdf or svg, or none, gives PNG data under the name as it is.
bool SavePlot(QCustomPlot& plot, const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    const QSize size = ExportSize(plot);
    if (suffix == QLatin1String("pdf"))
        return plot.savePdf(file, size.width(), size.height());
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(QStringLiteral("Rotationskurven"));
        QCPPainter painter;
        if (!painter.begin(&svg))
            return false;
        plot.toPainter(&painter, size.width(), size.height());
        // A file that is missing or empty after painting counts as a failure too, not just a
        // painter that reports one.
        return painter.end() && QFileInfo(file).size() > 0;
    }
    return PlotImage(plot).save(file, "PNG");
}

void SavePlotAs(QCustomPlot& plot, QWidget* parent, const QString& suggestedName)
{
    QString selected;
    QString file = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("SparcPlots", "Diagramm speichern"), suggestedName + QStringLiteral(".png"),
        QCoreApplication::translate("SparcPlots", "PNG-Bild (*.png);;PDF-Dokument (*.pdf);;SVG-Vektorgrafik (*.svg)"),
        &selected);
    if (file.isEmpty())
        return;
    // A name typed without a suffix gets that of the chosen filter: "NGC3198" under the PDF filter
    // becomes "NGC3198.pdf". A translation of the filters therefore has to keep "pdf" and "svg" in
    // their patterns.
    if (QFileInfo(file).suffix().isEmpty())
        file += selected.contains(QLatin1String("pdf")) ? QStringLiteral(".pdf")
                : selected.contains(QLatin1String("svg")) ? QStringLiteral(".svg")
                                                          : QStringLiteral(".png");
    if (!SavePlot(plot, file))
        QMessageBox::warning(parent, QCoreApplication::translate("SparcPlots", "Diagramm speichern"),
                             QCoreApplication::translate("SparcPlots", "Die Datei „%1“ konnte nicht geschrieben werden.")
                                 .arg(file));
}
