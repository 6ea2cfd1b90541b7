// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two plots of the "SPARC-Galaxien" window. They draw what chart/SparcPlot.h computes;
// drag and wheel zoom, a double click puts the axes back on the galaxy.

#include "SparcPlot.h"

#include <qcustomplot.h>

#include <map>

// The rotation curve with its error bars and curves, and the residual strip below it.
class RotationCurveView : public QCustomPlot {
    Q_OBJECT

public:
    explicit RotationCurveView(QWidget* parent = nullptr);

    void Show(const QString& title, const RotationCurvePlot& plot);
    // Axis labels and legend in the language now installed; tick labels in the plot's locale.
    void Retranslate();
    const RotationCurvePlot& Shown() const { return plot_; }
    QString Title() const { return title_->text(); }

    // The graph of a curve; hidden while the curve is not shown.
    QCPGraph* Graph(CurveKind kind) const { return curves_.at(kind); }
    QCPGraph* Observed() const { return observed_; }
    // The radius under a point of the widget inside either axis rectangle.
    std::optional<double> RadiusAt(QPointF position) const;
    // From now on the legend moves, at every layout of the plot (a redraw, a resize, a zoom or
    // a drag), into the corner where it hides the fewest observed points and curve samples; the
    // window's plot does so, exported pictures keep it top left.
    void KeepLegendClear();

private:
    void FitAxes();
    void PlaceLegend();

    RotationCurvePlot plot_;
    QCPTextElement* title_;
    QCPAxisRect* residualRect_;
    QCPGraph* observed_;
    QCPErrorBars* errors_;
    std::map<CurveKind, QCPGraph*> curves_;
    std::map<CurveKind, QCPGraph*> residuals_;
    QCPGraph* zero_;
};

// g_obs against g_bar on logarithmic axes: the whole catalogue in grey, one galaxy
// highlighted, the line of equality and the relation with a0.
class AccelerationView : public QCustomPlot {
    Q_OBJECT

public:
    explicit AccelerationView(QWidget* parent = nullptr);

    // The catalogue's points that `which` takes, from `galaxies` galaxies.
    void ShowCatalogue(const AccelerationCloud& all, int galaxies, RelationPoints which);
    void ShowGalaxy(const QString& name, const AccelerationCloud& galaxy, const AccelerationCloud& relation);
    // The legend in the language now installed, its numbers in the plot's locale.
    void Retranslate();

    QCPGraph* Catalogue() const { return catalogue_; }
    QCPGraph* Galaxy() const { return galaxy_; }

private:
    QCPGraph* catalogue_;
    QCPGraph* galaxy_;
    QCPGraph* equality_;
    QCPGraph* relation_;
    int galaxies_ = 0;
    RelationPoints which_ = RelationPoints::All;
};

// The rotation curve's title: "NGC3198  (D = 13,80 Mpc)", the distance in the locale's format.
QString CurveTitle(const GalaxyData& galaxy, const QLocale& numbers);

// Every font, line and marker of a plot `factor` times as large, for a projector.
void ScalePlotStyle(QCustomPlot& plot, double factor);

// The picture of a plot as it is saved: at least 800 × 560, at twice the pixels.
QImage PlotImage(QCustomPlot& plot);

// Copies a plot to the clipboard as an image.
void CopyPlot(QCustomPlot& plot);
// Writes a plot by the file's suffix: .png, .pdf or .svg; false when it cannot be written.
bool SavePlot(QCustomPlot& plot, const QString& file);
// Asks for a file and writes the plot there; a message tells when writing fails.
void SavePlotAs(QCustomPlot& plot, QWidget* parent, const QString& suggestedName);
