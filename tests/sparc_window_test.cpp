// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window offscreen: the list and its filter, the curves against the
// model, sliders and spin boxes, the halo choice, the acceleration relation, the export of
// the plots, the kept geometry and the button of the main window that opens it.
#include "Clipping.h"
#include "Language.h"
#include "NumberText.h"
#include "ParameterControl.h"
#include "PrivateSettings.h"
#include "SparcCatalogue.h"
#include "SparcPlots.h"
#include "SparcWindow.h"
#include "Texts.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QtTest>
#include <QtWidgets>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <tuple>

namespace {

using Control = FitParameter;

// The name must be one in the catalogue, since the result of the search is dereferenced at once.
// The reference leads into the catalogue itself, so curvesAreTheModels can compare its address
// with the pointer from window.Galaxy().
const GalaxyData& Galaxy(const char* name)
{
    return *FindByName(SparcCatalogue().galaxies, name);
}

// QCustomPlot keeps a graph's data sorted by key, so the keys come back in ascending order
// whatever order they were added in. Tests that compare them with a list of their own must sort
// that list first, and back() is the largest key.
std::vector<double> Keys(const QCPGraph& graph)
{
    std::vector<double> keys;
    for (const QCPGraphData& d : *graph.data())
        keys.push_back(d.key);
    return keys;
}

// Runs through the data in the same order as Keys, so index i of both vectors belongs to the same
// point.
std::vector<double> Values(const QCPGraph& graph)
{
    std::vector<double> values;
    for (const QCPGraphData& d : *graph.data())
        values.push_back(d.value);
    return values;
}

// Picks the values of one kind of curve out of a CurveSet. The result is a reference into the set,
// so the set must outlive it: callers keep it in a named variable.
const std::vector<double>& Component(const CurveSet& set, CurveKind kind)
{
    switch (kind) {
    case CurveKind::Gas: return set.gas;
    case CurveKind::Disk: return set.disk;
    case CurveKind::Bulge: return set.bulge;
    case CurveKind::Halo: return set.halo;
    case CurveKind::Total: return set.total;
    case CurveKind::Mond: return set.mond;
    }
    // Reached only with a value that is none of the cases above; a new CurveKind without its own
    // case would be compared with the total.
    return set.total;
}

// Asks the view's own model, which holds what the filter has let through: 175 rows without a
// filter, 0 when nothing matches.
int VisibleRows(const SparcWindow& window)
{
    return window.List()->model()->rowCount();
}

// Reads the display text, in the locale's number format, not the number behind it. Column 0 is the
// name and column 1 the distance.
QString CellText(const SparcWindow& window, int row, int column)
{
    return window.List()->model()->index(row, column).data().toString();
}

// The fit table's columns of values.
constexpr int DarkMatterColumn = 1;
// The two columns add up to 3, and fitRunsOffTheGuiThread uses that to reach the other one: 1 + 2
// - column gives 2 for 1 and 1 for 2.
constexpr int MondColumn = 2;

// The value in the fit table's row of that name; empty without such a row.
QString FitCell(const QTableWidget& table, const QString& name, int column = DarkMatterColumn)
{
    // The name must match the whole text of column 0, so "χ²" does not find "χ²/(N − k)". The
    // table needs an item in each cell looked at, because the pointers are used without a test.
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->text() == name)
            return table.item(row, column)->text();
    }
    // A missing row and a row whose cell is blank look the same to the caller. The tests use this
    // for "this model has no such value", whichever of the two the table does.
    return QString();
}

// The observed points under the legend, as "point 3 at 4.2 kpc".
QStringList PointsUnderLegend(const RotationCurveView& view)
{
    // The rectangle is the one from the last layout of the plot, so it describes the present view
    // only after a replot.
    const QRect legend = view.legend->outerRect();
    const RotationCurvePlot& plot = view.Shown();
    QStringList hidden;
    for (std::size_t i = 0; i < plot.radius.size(); ++i) {
        // Turns the measured radius and velocity into widget pixels, the system the legend's
        // rectangle is in. Only the centre of a point counts as hidden; its error bar may run
        // under the legend.
        const QPointF point(view.xAxis->coordToPixel(plot.radius[i]), view.yAxis->coordToPixel(plot.velocity[i]));
        if (legend.contains(point.toPoint()))
            hidden << QStringLiteral("point %1 at %2 kpc").arg(i).arg(plot.radius[i]);
    }
    return hidden;
}

// Chooses a galaxy as a user does, by a click on its row of the list.
void ClickGalaxy(SparcWindow& window, const QString& name)
{
    // The window must have been shown before, as the click needs rows that are laid out. The
    // checks below leave only this helper when they fail: the test is marked as failed, but its
    // caller goes on.
    QTreeView& list = *window.List();
    // Looks from the first row for at most one hit. MatchFixedString compares the whole string
    // without regard to case, and the name is sought in the user role, not in the displayed text.
    const QModelIndexList found =
        list.model()->match(list.model()->index(0, 0), Qt::UserRole, name, 1, Qt::MatchFixedString);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list.scrollTo(found.front());
    // A row outside the viewport cannot be clicked, hence the scrolling first. visualRect is in
    // viewport coordinates, so the event goes to the viewport and not to the view around it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(found.front()).center());
    QVERIFY(window.Galaxy());
    QCOMPARE(QString::fromStdString(window.Galaxy()->name), name);
}

// Every text of the fit table, its headers first.
QStringList TableTexts(const QTableWidget& table)
{
    // The order is fixed: the headers, then row after row, each from left to right.
    // bothFitsSideBySide relies on it when it takes the text after "χ²" as that row's dark-matter
    // cell.
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.horizontalHeaderItem(column)->text();
    // With no rows the result is the headers alone, which is how resultsFollowTheirGalaxy
    // recognises an empty table.
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            texts << table.item(row, column)->text();
    }
    return texts;
}

// Types text a character at a time, superscripts too, which QTest::keyClicks cannot.
void TypeText(QWidget* widget, const QString& text)
{
    // The key code is left unknown and the character travels as the event's text, which is what an
    // input field inserts. This way "⁻⁵" can be typed though no key stands for it.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Set as the default locale in initTestCase and put back by numbersFollowTheLocale, so the two
// must agree on one object.
const QLocale German(QLocale::German, QLocale::Germany);

// Points and galaxies of the acceleration relation counted straight from the files, at Υ 0.5
// and 0.7: V_bar² > 0, and with `cut` errV/Vobs ≤ 0.1.
std::pair<int, int> RelationCountFromFiles(bool cut)
{
    // Reads the files without the program's parser or its acceleration code, so an error in those
    // shows up as a difference. Returns the points kept and the number of galaxies with at least
    // one of them.
    int points = 0, galaxies = 0;
    for (const auto& file : std::filesystem::directory_iterator(SparcDataDirectory())) {
        if (!file.path().filename().string().ends_with("_rotmod.dat"))
            continue;
        std::ifstream in(file.path());
        int kept = 0;
        for (std::string line; std::getline(in, line);) {
            double radius, vobs, error, gas, disk, bulge;
            // Comment lines and lines that do not begin with six numbers are passed over, an empty
            // line among them. Further columns on a line are ignored.
            if (line.starts_with('#') || !(std::istringstream(line) >> radius >> vobs >> error >> gas >> disk >> bulge))
                continue;
            // v·|v| squares a velocity but keeps its sign, as a component may pull outwards. Gas
            // -5, disk 4 and no bulge give -25 + 0.5 · 16 = -17, a point that has no place on a
            // logarithmic axis.
            const double baryons = gas * std::abs(gas) + 0.5 * disk * std::abs(disk) + 0.7 * bulge * std::abs(bulge);
            // An error of 8 at a velocity of 100 is 0.08 and stays, one of 12 is 0.12 and goes.
            // Without the cut only the sign of the baryons decides.
            if (baryons > 0 && (!cut || error / vobs <= 0.1))
                ++kept;
        }
        points += kept;
        // The comparison counts as 1 or 0, so a galaxy that lost all its points to the cut is not
        // counted.
        galaxies += kept > 0;
    }
    return {points, galaxies};
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named X_data supplies
// the rows with which X is then called one by one. Cases that need a window build their own, so no
// control settings carry over; what they share is settings_, the default locale, the language and
// the catalogue.
class SparcWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listFilter_data();
    void listFilter();
    void newWindowShowsTheDefaultModel();
    void curvesAreTheModels_data();
    void curvesAreTheModels();
    void sliderAndSpinBoxAgree_data();
    void sliderAndSpinBoxAgree();
    void spinBoxNumbersReadable_data();
    void spinBoxNumbersReadable();
    void haloChoiceEnablesItsControls_data();
    void haloChoiceEnablesItsControls();
    void accelerationRelationShowsEveryPoint();
    void accelerationRelationCut();
    void dataNoteCitesItsSources();
    void plotsAreSaved_data();
    void plotsAreSaved();
    void fitRunsOffTheGuiThread_data();
    void fitRunsOffTheGuiThread();
    void fitIsCancelled();
    void fitForAnotherGalaxyDropped();
    void bothFitsSideBySide_data();
    void bothFitsSideBySide();
    void resultsFollowTheirGalaxy();
    void rightColumnInView_data();
    void rightColumnInView();
    void geometryIsKept();
    void catalogueProblemShown();
    void legendHidesNoPoint_data();
    void legendHidesNoPoint();
    void legendFollowsTheView_data();
    void legendFollowsTheView();
    void largeAndSmallNumbersAsPowers_data();
    void largeAndSmallNumbersAsPowers();
    void everyResultRowShown_data();
    void everyResultRowShown();
    void numbersFollowTheLocale_data();
    void numbersFollowTheLocale();
    void mainWindowOpensOneWindow();

private:
    // A member and not a local of initTestCase, so it lives as long as the test object and is
    // still there when the last case runs.
    PrivateSettings settings_;
};

void SparcWindowTest::initTestCase()
{
    // Comes before any window is made. A check that fails in initTestCase keeps Qt Test from
    // running the test functions at all.
    QVERIFY(settings_.Use());
    // catalogueProblemShown alone runs with files that cannot be read.
    if (!qEnvironmentVariableIsSet("ROTATIONSKURVEN_SPARC_DIR"))
        QCOMPARE(SparcCatalogue().galaxies.size(), std::size_t{175});
    // The numbers the cases expect are German.
    QLocale::setDefault(German);
}

// Rows that are not "alone" must show the typed text literally in some cell. The rows with an
// added blank or a dropped zero cannot do that, since "UGC 2885" stands nowhere in the list; they
// are checked by leaving exactly one galaxy.
void SparcWindowTest::listFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("included");  // a galaxy that must remain
    QTest::addColumn<bool>("alone");        // the only one, else every row shows what was typed
    QTest::newRow("name, any case") << "ngc3198" << "NGC3198" << true;
    QTest::newRow("part of names") << "DDO" << "DDO064" << false;
    QTest::newRow("distance, German decimal comma") << "3,16" << "NGC2403" << false;
    QTest::newRow("number of points") << "115" << "UGC02953" << false;
    QTest::newRow("name with a blank") << "DDO 154" << "DDO154" << true;
    QTest::newRow("NGC 2841") << "NGC 2841" << "NGC2841" << true;
    QTest::newRow("number without its leading zero") << "UGC 2885" << "UGC02885" << true;
    QTest::newRow("lower case, no zero") << "ugc2885" << "UGC02885" << true;
    QTest::newRow("as the catalogue writes it") << "UGC02885" << "UGC02885" << true;
}

// Goes through one filter's whole life: no filter, a text that matches, a text that matches
// nothing, and a cleared field. At each stage the list, the chosen galaxy and the "not found" note
// must agree.
void SparcWindowTest::listFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, included);
    QFETCH(bool, alone);
    SparcWindow window;
    QCOMPARE(VisibleRows(window), 175);
    QTest::keyClicks(window.Filter(), typed);
    const int rows = VisibleRows(window);
    // Both ends matter: 175 rows would mean that the filter did nothing, 0 that it threw out the
    // galaxy it should find.
    QVERIFY(rows > 0 && rows < 175);
    QVERIFY(!window.NotFound()->isVisibleTo(&window));
    bool found = false;
    for (int row = 0; row < rows; ++row) {
        // The typed text may stand in any of the first three columns, so a distance or a number of
        // points is found as well as a name.
        bool shows = false;
        for (int column = 0; column < 3; ++column)
            shows = shows || CellText(window, row, column).contains(typed, Qt::CaseInsensitive);
        QVERIFY2(alone || shows, qPrintable(CellText(window, row, 0)));
        found = found || CellText(window, row, 0) == included;
    }
    QVERIFY(found);
    // Reads as "if alone, then one row": with alone false the check passes whatever the number of
    // rows.
    QVERIFY(!alone || rows == 1);
    // The shown galaxy is always one of the list.
    QVERIFY(window.Galaxy());
    // Selecting works while the filter is set, because the included galaxy is among the rows left.
    QVERIFY(window.SelectGalaxy(included));
    QCOMPARE(QString::fromStdString(window.Galaxy()->name), included);

    // Nothing matches: no galaxy and empty plots, no crash, and the list says why.
    QTest::keyClicks(window.Filter(), QStringLiteral("xyz"));
    // The letters were added to what stood in the field, so the filter is now for example
    // "DDOxyz". The note must quote that whole text, which the check on its wording below looks
    // for.
    QCOMPARE(VisibleRows(window), 0);
    QVERIFY(!window.Galaxy());
    // The plot must be emptied too; points left over would belong to a galaxy that is no longer
    // chosen.
    QVERIFY(window.CurveView()->Observed()->data()->isEmpty());
    QVERIFY(window.NotFound()->isVisibleTo(&window));
    QVERIFY2(window.NotFound()->text().contains(typed + QStringLiteral("xyz")), qPrintable(window.NotFound()->text()));

    window.Filter()->clear();
    QCOMPARE(VisibleRows(window), 175);
    // The list had no current row while nothing matched, so clearing the field has to choose a
    // galaxy again.
    QVERIFY(window.Galaxy());
    QVERIFY(!window.NotFound()->isVisibleTo(&window));
}

// The controls of a new window describe the model's defaults, the choosers too, whatever
// order their tables list the choices in.
void SparcWindowTest::newWindowShowsTheDefaultModel()
{
    const SparcWindow window;
    // Model() is read back from the controls. This therefore tests the way from the defaults into
    // the controls and out again, not just a stored copy.
    const MassModel defaults, shown = window.Model();
    QCOMPARE(shown.halo.kind, defaults.halo.kind);
    QCOMPARE(shown.interpolation, defaults.interpolation);
    QCOMPARE(window.InterpolationChooser()->currentText(), QStringLiteral("RAR-Funktion"));
    for (const FitParameterInfo& info : FitParameters()) {
        // The deviation is taken relative to the default, so an acceleration near 1e-10 is held as
        // tightly as an Υ near 1. It needs defaults that are not zero.
        const double value = ValueOf(shown, info.parameter), expected = ValueOf(defaults, info.parameter);
        QVERIFY2(std::abs(value / expected - 1) < 1e-12, info.key.data());
    }
}

void SparcWindowTest::curvesAreTheModels_data()
{
    QTest::addColumn<QString>("galaxy");
    QTest::addColumn<int>("halo");
    QTest::addColumn<bool>("mond");
    QTest::newRow("NGC3198 isothermal") << "NGC3198" << int(HaloKind::PseudoIsothermal) << false;
    QTest::newRow("NGC7331 with bulge, NFW and MOND") << "NGC7331" << int(HaloKind::Nfw) << true;
    QTest::newRow("UGC02953 Einasto") << "UGC02953" << int(HaloKind::Einasto) << false;
    QTest::newRow("DDO154 no halo, MOND") << "DDO154" << int(HaloKind::None) << true;
}

// Sets a model away from the defaults, reads it back, and compares each visible curve with the
// values the model functions give at the curve's own radii.
void SparcWindowTest::curvesAreTheModels()
{
    QFETCH(QString, galaxy);
    QFETCH(int, halo);
    QFETCH(bool, mond);
    SparcWindow window;
    QVERIFY(window.SelectGalaxy(galaxy));
    const GalaxyData& data = Galaxy(qPrintable(galaxy));
    // Compares addresses: the window must point at the catalogue's entry, not at a copy of it.
    QCOMPARE(window.Galaxy(), &data);

    MassModel model;
    model.upsilonDisk = 0.62;
    model.upsilonBulge = 0.81;
    model.halo = {static_cast<HaloKind>(halo), 0.031, 7.5, 0.21};
    model.interpolation = Interpolation::Simple;
    model.a0 = 1.05e-10;
    window.SetModel(model);
    window.MondBox()->setChecked(mond);
    // The curves are checked against this read-back model and not against the one set above. The
    // way through the controls may change the last binary digit, and the values below are compared
    // without a tolerance.
    const MassModel shown = window.Model();
    QCOMPARE(shown.halo.kind, model.halo.kind);
    QCOMPARE(shown.interpolation, Interpolation::Simple);
    QVERIFY(std::abs(shown.upsilonDisk - 0.62) < 1e-12);
    QVERIFY(std::abs(shown.halo.density - 0.031) < 1e-12);
    // The tolerance is the same 1e-12 in relative terms: 1e-22 against a value of about 1e-10.
    QVERIFY(std::abs(shown.a0 - 1.05e-10) < 1e-22);

    const RotationCurveView& view = *window.CurveView();
    // The graph is sorted by radius, so the index-by-index comparison also needs the catalogue's
    // points in ascending radius.
    QCOMPARE(Keys(*view.Observed()).size(), data.points.size());
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        QCOMPARE(Keys(*view.Observed())[i], data.points[i].radius);
        QCOMPARE(Values(*view.Observed())[i], data.points[i].velocity);
    }
    const bool hasHalo = model.halo.kind != HaloKind::None;
    for (const CurveStyle& style : CurveStyles()) {
        const QCPGraph& graph = *view.Graph(style.kind);
        // Gas and disk are visible in any case, the bulge only where the galaxy has one, MOND by
        // its check box. Halo and total go together: for DDO154 without a halo both are hidden and
        // gas, disk and MOND remain.
        const bool expected = style.kind == CurveKind::Bulge   ? data.HasBulge()
                              : style.kind == CurveKind::Mond  ? mond
                              : style.kind == CurveKind::Halo || style.kind == CurveKind::Total ? hasHalo
                                                                                                 : true;
        QCOMPARE(graph.visible(), expected);
        if (!expected)
            continue;
        const std::vector<double> radii = Keys(graph);
        // The curves are drawn on a finer grid than the measured radii, but end exactly at the
        // last of them.
        QVERIFY(radii.size() > data.points.size());
        QCOMPARE(radii.back(), data.points.back().radius);
        // Calculated at the very radii the graph holds, so the same function gets the same input
        // and the values can be compared with ==.
        const CurveSet curves = CurvesAt(data, shown, radii);
        const std::vector<double> values = Values(graph);
        for (std::size_t i = 0; i < radii.size(); ++i)
            QVERIFY2(values[i] == Component(curves, style.kind)[i], qPrintable(QString::fromUtf8(style.label.data())));
    }
    // The axes hold every point with its error bar.
    for (const RotationPoint& p : data.points) {
        // The upper tip of the error bar is the critical end, as it can stand above the highest
        // point of all.
        QVERIFY(view.yAxis->range().contains(p.velocity + p.error));
        QVERIFY(view.xAxis->range().contains(p.radius));
    }
}

void SparcWindowTest::sliderAndSpinBoxAgree_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("position");  // of 1000 slider steps
    QTest::addColumn<double>("value");  // at that position
    QTest::addColumn<double>("typed");  // into the spin box
    QTest::addColumn<int>("typedPosition");
    // The range is 0.1 to 1.5, so the middle is 0.80, and 1.24 lies at 1.14 / 1.4 = 0.8143 of the
    // way, which is step 814.
    QTest::newRow("Υ disk, linear") << int(Control::UpsilonDisk) << 500 << 0.80 << 1.24 << 814;
    QTest::newRow("Υ bulge, at the end") << int(Control::UpsilonBulge) << 1000 << 1.50 << 0.10 << 0;
    // Six decades from 1e-5 to 10: half of them leads to 1e-2, and 1.0 is five decades up, 5/6 of
    // the way or step 833.
    QTest::newRow("density, logarithmic 1e-5 .. 10") << int(Control::HaloDensity) << 500 << 0.01 << 1.0 << 833;
    QTest::newRow("scale, logarithmic 0.1 .. 300") << int(Control::HaloScale) << 0 << 0.1 << 300.0 << 1000;
    QTest::newRow("a0 in 1e-10 m/s²") << int(Control::A0) << 500 << 1.0 << 1.2 << 557;
}

// Drives one control from both sides, slider to spin box and spin box to slider, then once more
// through typed text. Each side must follow the other.
void SparcWindowTest::sliderAndSpinBoxAgree()
{
    QFETCH(int, control);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(double, typed);
    QFETCH(int, typedPosition);
    SparcWindow window;
    window.SelectGalaxy(QStringLiteral("NGC7331"));
    // Einasto, MOND and a galaxy with a bulge together enable the controls of all the rows. A
    // disabled spin box would take no typed keys.
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Einasto)));
    window.MondBox()->setChecked(true);
    ParameterControl& c = *window.ControlOf(static_cast<Control>(control));
    QSignalSpy changed(&c, &ParameterControl::ValueChanged);

    c.Slider()->setValue(position);
    // Compared as a ratio, so that 0.01 and 300 are held to the same relative accuracy.
    QVERIFY2(std::abs(c.SpinBox()->value() / value - 1) < 1e-9, qPrintable(QString::number(c.SpinBox()->value())));
    QCOMPARE(changed.count(), position == c.Slider()->value() ? changed.count() : 1);

    // Sets the value by code first; the same box is then used by keyboard further down.
    c.SpinBox()->setValue(typed);
    QCOMPARE(c.Slider()->value(), typedPosition);
    // The slider can only stand at whole steps, but must not push its rounding back: 1.24 stays
    // 1.24 although step 814 itself means 1.2396.
    QCOMPARE(c.Value(), typed);
    QVERIFY(!changed.isEmpty());

    // Typed text goes through the spin box's own parsing (German decimal comma).
    c.SpinBox()->selectAll();
    // Writes the number as the default locale does, so 0.8 is typed as "0,8". The old text was
    // selected before and is replaced by the first key.
    QTest::keyClicks(c.SpinBox(), QLocale().toString(value));
    QTest::keyClick(c.SpinBox(), Qt::Key_Return);
    QVERIFY(std::abs(c.Value() / value - 1) < 1e-9);
    // Back to the position the case began with, now reached from the typed value.
    QCOMPARE(c.Slider()->value(), position);
}

// The values lie on both sides of the change between plain numbers and powers of ten: 0.0181 stays
// plain, 2.5e-5 does not. The typed forms vary the multiplication sign (·, ×, *) and the exponent
// (superscript, ^, e).
void SparcWindowTest::spinBoxNumbersReadable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("control");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");  // as the spin box writes the value
    QTest::addColumn<QString>("typed");  // another way to write it
    QTest::newRow("small density, German") << "de_DE" << int(Control::HaloDensity) << 2.5e-5 << "2,5 · 10⁻⁵" << "2,5e-5";
    QTest::newRow("small density, English") << "en_US" << int(Control::HaloDensity) << 2.5e-5 << "2.5 · 10⁻⁵" << "2.5 · 10^-5";
    QTest::newRow("least density, German") << "de_DE" << int(Control::HaloDensity) << 1e-5 << "1 · 10⁻⁵" << "0,00001";
    QTest::newRow("density, German") << "de_DE" << int(Control::HaloDensity) << 0.0181 << "0,0181" << "1,81 × 10⁻²";
    QTest::newRow("density, English") << "en_US" << int(Control::HaloDensity) << 0.0181 << "0.0181" << "1.81e-2";
    QTest::newRow("scale radius, English") << "en_US" << int(Control::HaloScale) << 55.8 << "55.8" << "5.58 * 10^1";
    QTest::newRow("Υ disk, German") << "de_DE" << int(Control::UpsilonDisk) << 0.62 << "0,62" << "0,620";
}

// Small values are written as the result table writes them, never "1e-05"; what a reader types
// in either form, or the locale's exponent, is read back.
void SparcWindowTest::spinBoxNumbersReadable()
{
    QFETCH(QString, locale);
    QFETCH(int, control);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    SparcWindow window;
    // Set on the window, from which its child widgets inherit it; the default locale stays German
    // even in the English rows.
    window.setLocale(QLocale(locale));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Nfw)));
    // Shown before anything is measured, because the width of the input field is settled only by
    // the layout.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ParameterControl& c = *window.ControlOf(static_cast<Control>(control));
    QDoubleSpinBox& box = *c.SpinBox();

    c.SetValue(value);
    QCOMPARE(box.text(), shown);
    // The whole text in the spin box's field.
    const QLineEdit& field = *box.findChild<QLineEdit*>();
    // Measures the expected text in the field's own font against the field's inner width, less 4
    // pixels. It fails when a long form such as "2,5 · 10⁻⁵" would be cut off.
    QVERIFY2(field.fontMetrics().horizontalAdvance(shown) <= field.contentsRect().width() - 4,
             qPrintable(QStringLiteral("%1 px").arg(field.contentsRect().width())));

    for (const QString& text : {shown, typed}) {
        // Moves away from the value first, to 5 for the density with its maximum of 10. Otherwise
        // a text that was refused would leave the right value standing and the check below would
        // pass.
        c.SetValue(Info(static_cast<Control>(control)).maximum / 2);
        box.setFocus();
        box.selectAll();
        TypeText(&box, text);
        // Checked before Return, while the typed text still stands in the box as it was typed.
        QVERIFY2(box.hasAcceptableInput(), qPrintable(text));
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY2(std::abs(c.Value() / value - 1) < 1e-9, qPrintable(text + QStringLiteral(": ") + QString::number(c.Value())));
        // Whichever way the number was typed, the box rewrites it in its own form once it is
        // taken.
        QCOMPARE(box.text(), shown);
    }
    // Letters that make no number are not taken: the value stays.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("x"));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(std::abs(c.Value() / value - 1) < 1e-9);
}

// The rows come from the program's own table of halos, so a kind added there is tested without a
// change here.
void SparcWindowTest::haloChoiceEnablesItsControls_data()
{
    QTest::addColumn<int>("halo");
    for (const HaloKindInfo& info : HaloKinds())
        QTest::newRow(info.keyword.data()) << int(info.kind);
}

void SparcWindowTest::haloChoiceEnablesItsControls()
{
    QFETCH(int, halo);
    const auto kind = static_cast<HaloKind>(halo);
    SparcWindow window;
    // findData looks an entry up by the value stored with it, so the test does not depend on the
    // order of the chooser.
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(halo));
    QCOMPARE(window.Model().halo.kind, kind);
    QCOMPARE(window.ControlOf(Control::EinastoAlpha)->isEnabled(), kind == HaloKind::Einasto);
    QCOMPARE(window.ControlOf(Control::HaloDensity)->isEnabled(), kind != HaloKind::None);
    QCOMPARE(window.ControlOf(Control::HaloScale)->isEnabled(), kind != HaloKind::None);
    // Without a halo its curve must go as well, not just its controls.
    QCOMPARE(window.CurveView()->Graph(CurveKind::Halo)->visible(), kind != HaloKind::None);

    // The bulge slider only for a galaxy with a bulge; a0 and ν only with MOND.
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC3198")));
    QVERIFY(!window.ControlOf(Control::UpsilonBulge)->isEnabled());
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC7331")));
    QVERIFY(window.ControlOf(Control::UpsilonBulge)->isEnabled());
    // A new window has MOND switched off, so this is the state before the click that follows.
    QVERIFY(!window.ControlOf(Control::A0)->isEnabled());
    window.MondBox()->setChecked(true);
    QVERIFY(window.ControlOf(Control::A0)->isEnabled());
    QVERIFY(window.InterpolationChooser()->isEnabled());
    // Asked again after two changes of galaxy and the switch to MOND: neither may enable or
    // disable α, which depends on the halo alone.
    QCOMPARE(window.ControlOf(Control::EinastoAlpha)->isEnabled(), kind == HaloKind::Einasto);
}

// Compares the cloud of points with the catalogue as a whole, then the highlighted galaxy after a
// change of its Υ, which leaves the cloud's own Υ out of play.
void SparcWindowTest::accelerationRelationShowsEveryPoint()
{
    SparcWindow window;
    std::size_t rows = 0;
    // Counts the measured rows of all galaxies first, so that the 3389 drawn points can be read as
    // two fewer than the 3391 in the files.
    for (const GalaxyData& galaxy : SparcCatalogue().galaxies)
        rows += galaxy.points.size();
    QCOMPARE(rows, std::size_t{3391});
    // Two rows have V_bar² ≤ 0 at these Υ and have no place on the logarithmic axes.
    QCOMPARE(window.RelationView()->Catalogue()->data()->size(), 3389);
    // The catalogue's own accelerations, point for point.
    std::vector<std::pair<double, double>> catalogue, drawn;
    for (const AccelerationPoint& p : CatalogueAccelerations(SparcCatalogue().galaxies).points)
        catalogue.emplace_back(p.baryonic, p.observed);
    for (const QCPGraphData& d : *window.RelationView()->Catalogue()->data())
        drawn.emplace_back(d.key, d.value);
    // The catalogue lists the points galaxy by galaxy, the graph by baryonic acceleration. Sorting
    // both as pairs makes them comparable, and settles the order of points with equal keys by
    // their second value.
    std::sort(catalogue.begin(), catalogue.end());
    std::sort(drawn.begin(), drawn.end());
    QVERIFY(drawn == catalogue);
    QVERIFY(window.RelationView()->xAxis->range().lower <= AccelerationRange.lower);
    // A point outside this range would be in the graph's data and yet not be seen, so the count
    // alone does not show that all are visible.
    for (const QCPGraphData& d : *window.RelationView()->Catalogue()->data()) {
        QVERIFY(d.key >= AccelerationRange.lower && d.key <= AccelerationRange.upper);
        QVERIFY(d.value >= AccelerationRange.lower && d.value <= AccelerationRange.upper);
    }

    // The chosen galaxy at its own Υ.
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC7331")));
    // Only the disk is changed; the bulge keeps its default, which is why DefaultUpsilonBulge goes
    // into the expected values.
    window.ControlOf(Control::UpsilonDisk)->SetValue(1.2);
    const std::vector<AccelerationPoint> expected = Accelerations(Galaxy("NGC7331"), 1.2, DefaultUpsilonBulge);
    QCOMPARE(static_cast<std::size_t>(window.RelationView()->Galaxy()->data()->size()), expected.size());
    std::vector<double> baryonic;
    for (const AccelerationPoint& p : expected)
        baryonic.push_back(p.baryonic);
    // Brought into the order in which the graph keeps its keys, so the two lists can be compared
    // directly.
    std::sort(baryonic.begin(), baryonic.end());
    QCOMPARE(Keys(*window.RelationView()->Galaxy()), baryonic);
}

// The check box keeps the points whose velocity is known to 10 %, in the cloud, the chosen
// galaxy and the count beside it, and gives every point back when cleared.
void SparcWindowTest::accelerationRelationCut()
{
    // Shown at a fixed size and on the relation's tab, since the check box is clicked with the
    // mouse and the texts beside it are measured.
    SparcWindow window;
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Tabs()->setCurrentIndex(1);
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC3198")));
    QCheckBox* cut = window.RelationCutBox();
    QVERIFY(!cut->isChecked());
    // The number without the cut, taken before the first click, as the reference for both rounds
    // of the loop.
    const int galaxyPoints = window.RelationView()->Galaxy()->data()->size();
    for (const bool checked : {true, false}) {
        // Half the box's height in from its left and upper edges, which is where the indicator is;
        // the middle of a wide check box can lie beside its text.
        QTest::mouseClick(cut, Qt::LeftButton, Qt::NoModifier, QPoint(cut->height() / 2, cut->height() / 2));
        QCOMPARE(cut->isChecked(), checked);
        // The expected numbers are counted anew from the files in each round, once with the cut
        // and once without.
        const auto [points, galaxies] = RelationCountFromFiles(checked);
        QCOMPARE(window.RelationView()->Catalogue()->data()->size(), points);
        // The numbers are written with the window's locale, so a German window puts a point into
        // the thousands: "3.389 Punkte von 175 Galaxien".
        QCOMPARE(window.RelationCount()->text(), QStringLiteral("%1 Punkte von %2 Galaxien")
                                                     .arg(window.locale().toString(points),
                                                          window.locale().toString(galaxies)));
        QVERIFY2(Clipping(*window.RelationCount()).isEmpty(), qPrintable(Clipping(*window.RelationCount())));
        QVERIFY2(Clipping(*cut).isEmpty(), qPrintable(Clipping(*cut)));
        // NGC 3198's innermost points have errors above 10 % of their velocity.
        QCOMPARE(window.RelationView()->Galaxy()->data()->size() < galaxyPoints, checked);
    }
    // Ties the counting helper itself to known numbers. Without the cut each of the 175 galaxies
    // keeps at least one point.
    QCOMPARE(RelationCountFromFiles(false), std::make_pair(3389, 175));
}

void SparcWindowTest::dataNoteCitesItsSources()
{
    SparcWindow window;
    QCOMPARE(window.Tabs()->tabText(2), QStringLiteral("Daten"));
    // The cast gives null if the third tab holds another kind of widget; the check after it stops
    // the test before the pointer is used.
    auto* note = qobject_cast<QTextBrowser*>(window.Tabs()->widget(2));
    QVERIFY(note);
    // Runs of blanks and line breaks become single blanks, so a citation is found even where the
    // note breaks it over two lines.
    const QString text = note->toPlainText().simplified();
    for (const char* cited : {"Lelli, S. S. McGaugh & J. M. Schombert 2016, The Astronomical Journal 152, 157",
                              "McGaugh, F. Lelli & J. M. Schombert 2016, Physical Review Letters 117, 201101",
                              "Dutton & A. V. Macciò 2014, Monthly Notices of the Royal Astronomical Society 441, 3359",
                              "H0 = 73 km/s/Mpc", "0,905", "0,101", "0,11 dex", "3389 der 3391"})
        QVERIFY2(text.contains(QString::fromUtf8(cited)), cited);
}

void SparcWindowTest::plotsAreSaved_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("start");
    // The hex escape ends before the P, which is no hexadecimal digit, so the array holds the byte
    // 0x89 followed by "PNG", the start of the PNG signature.
    QTest::newRow("png") << "png" << QByteArray("\x89PNG");
    QTest::newRow("pdf") << "pdf" << QByteArray("%PDF");
    QTest::newRow("svg") << "svg" << QByteArray("<?xml");
}

void SparcWindowTest::plotsAreSaved()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, start);
    SparcWindow window;
    // The window is never shown here; the size is set by hand.
    window.resize(1100, 700);
    QTemporaryDir folder;
    // The views are of two different classes, and the braces need one common type for the loop to
    // run over.
    for (QCustomPlot* plot : {static_cast<QCustomPlot*>(window.CurveView()), static_cast<QCustomPlot*>(window.RelationView())}) {
        // Both plots are saved under one name, so the second round also tests that an existing
        // file is replaced.
        const QString file = folder.filePath(QStringLiteral("plot.") + suffix);
        QVERIFY(SavePlot(*plot, file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Rules out a file that has the right beginning but next to nothing in it.
        QVERIFY(saved.size() > 2000);
        QCOMPARE(saved.read(start.size()), start);
    }
    // The folder "missing" does not exist: SavePlot has to report this with false.
    QVERIFY(!SavePlot(*window.CurveView(), folder.filePath(QStringLiteral("missing/plot.")) + suffix));
}

void SparcWindowTest::fitRunsOffTheGuiThread_data()
{
    QTest::addColumn<QString>("galaxy");
    QTest::addColumn<int>("halo");
    QTest::addColumn<bool>("mond");
    QTest::addColumn<int>("free");  // k
    // NFW without a bulge leaves three free parameters: the disk's Υ, density and scale radius. A
    // bulge adds its Υ and makes four, and MOND with a fixed a0 has just the two Υ's of NGC7331.
    QTest::newRow("NGC3198 NFW") << "NGC3198" << int(HaloKind::Nfw) << false << 3;
    QTest::newRow("NGC7331 Burkert with bulge") << "NGC7331" << int(HaloKind::Burkert) << false << 4;
    QTest::newRow("NGC7331 MOND") << "NGC7331" << int(HaloKind::PseudoIsothermal) << true << 2;
    QTest::newRow("NGC7814 NFW, density known to a factor") << "NGC7814" << int(HaloKind::Nfw) << false << 4;
    QTest::newRow("DDO154 NFW, Υ at its bound") << "DDO154" << int(HaloKind::Nfw) << false << 3;
}

// Makes the same fit twice, here by a direct call and in the window by its button, and compares
// model, buttons and each kind of table row.
void SparcWindowTest::fitRunsOffTheGuiThread()
{
    QFETCH(QString, galaxy);
    QFETCH(int, halo);
    QFETCH(bool, mond);
    QFETCH(int, free);
    SparcWindow window;
    QVERIFY(window.SelectGalaxy(galaxy));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(halo));
    // Read before the click, because a dark-matter fit moves the controls. Both fits must start
    // from the same model to end at the same one.
    const MassModel start = window.Model();
    const GalaxyData& data = Galaxy(qPrintable(galaxy));
    const FitResult expected = mond ? FitMond(data, start) : FitDarkMatter(data, start);

    // From here on the order counts: the checks that follow describe a running fit and must come
    // before the event loop gets a chance to deliver its result.
    ClickLikeUser(mond ? window.FitPanel()->MondFitButton() : window.FitPanel()->DarkMatterFitButton());
    // The click returns at once: the fit runs elsewhere while the window takes events.
    QVERIFY(window.FitPanel()->Fitting());
    QVERIFY(!window.FitPanel()->DarkMatterFitButton()->isEnabled());
    QVERIFY(window.FitPanel()->CancelFitButton()->isEnabled());
    // The table is emptied when a fit starts, so no older numbers stand beside the running one.
    QCOMPARE(window.FitPanel()->FitTable()->rowCount(), 0);
    // Waits with the event loop running, which the window needs to receive the result from the
    // other thread.
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    QVERIFY(window.FitPanel()->DarkMatterFitButton()->isEnabled());

    // The controls take a dark-matter fit; MOND keeps its fit to itself.
    const MassModel fitted = mond ? MondModel(window.FitPanel()->Setting()) : window.Model();
    for (FitParameter p : expected.free) {
        QVERIFY(std::abs(ValueOf(fitted, p) / ValueOf(expected.model, p) - 1) < 1e-9);
        if (mond)
            QCOMPARE(ValueOf(window.Model(), p), ValueOf(start, p));
    }
    QCOMPARE(window.MondBox()->isChecked(), mond);
    QCOMPARE(static_cast<int>(expected.free.size()), free);

    QTableWidget& table = *window.FitPanel()->FitTable();
    const int column = mond ? MondColumn : DarkMatterColumn;
    // Binds the table and the column of the model being fitted, so the checks below read the same
    // for dark matter and MOND.
    auto cell = [&table, column](const QString& name) { return FitCell(table, name, column); };
    // The other model's column is empty.
    for (int row = 0; row < table.rowCount(); ++row)
        QVERIFY(table.item(row, MondColumn + DarkMatterColumn - column)->text().isEmpty());
    const QLocale german(QLocale::German);
    // Calculated from the model that the window now holds, not taken from the expected result, so
    // table and controls are checked against each other.
    const double chi2 = Chi2(data, fitted, mond ? Prediction::Mond : Prediction::DarkMatter);
    QCOMPARE(cell(QStringLiteral("χ²")), german.toString(chi2, 'g', 4));
    QCOMPARE(cell(QStringLiteral("N")), QString::number(data.points.size()));
    QCOMPARE(cell(QStringLiteral("k")), QString::number(free));
    QCOMPARE(cell(QStringLiteral("N − k")), QString::number(expected.dof));
    QCOMPARE(cell(QStringLiteral("χ²/(N − k)")), german.toString(chi2 / expected.dof, 'g', 3));
    // The parameter rows come first: the k fitted, and what else the model uses marked as fixed.
    int fittedRows = 0;
    // The loop stops at the row "χ²" and relies on it being there. What stands above it are the
    // parameters, below it the statistics.
    for (int row = 0; table.item(row, 0)->text() != QStringLiteral("χ²"); ++row) {
        const QString text = table.item(row, column)->text();
        fittedRows += !text.isEmpty() && !text.endsWith(QStringLiteral("(fest)"));
    }
    QCOMPARE(fittedRows, free);
    // Only a MOND fit uses a0, and it holds it fixed. In a dark-matter fit the cell is empty, and
    // an empty text does not end with the mark.
    QCOMPARE(cell(QStringLiteral("a0 (10⁻¹⁰ m/s²)")).endsWith(QStringLiteral("  (fest)")), mond);
    // A parameter at a bound says so and has no error; the Υ's have a ± in their unit, the density
    // and scale, searched in log10, a factor ×/÷ 10^σ, never a ± that could run below zero.
    const std::pair<FitParameter, QString> rows[] = {{FitParameter::UpsilonDisk, QStringLiteral("Υ_Scheibe")},
                                                     {FitParameter::UpsilonBulge, QStringLiteral("Υ_Bulge")},
                                                     {FitParameter::HaloDensity, QStringLiteral("ρ (M☉/pc³)")},
                                                     {FitParameter::HaloScale, QStringLiteral("r_s (kpc)")}};
    for (const auto& [parameter, name] : rows) {
        // Inside this loop the name is the position of the parameter in the list of fitted ones
        // and hides the number k of the same name outside.
        const auto free = std::find(expected.free.begin(), expected.free.end(), parameter);
        const QString text = cell(name);
        // A parameter has a text exactly when it was fitted. The bulge of NGC3198 and the halo
        // rows of a MOND fit are empty.
        QCOMPARE(text.isEmpty(), free == expected.free.end());
        if (free == expected.free.end())
            continue;
        // The errors stand in the order of the free parameters, so the distance from the start of
        // that list is the index of the error.
        const double sigma = expected.errors[static_cast<std::size_t>(free - expected.free.begin())];
        if (std::find(expected.atBound.begin(), expected.atBound.end(), parameter) != expected.atBound.end()) {
            QVERIFY2(text.endsWith(QStringLiteral("  (am Rand des Reglers)")) && !text.contains(QStringLiteral("±")),
                     qPrintable(text));
        } else if (Info(parameter).logarithmic) {
            // An error of 0.057 in log10 is a factor of 10^0.057 = 1.140 and is written "1,14";
            // one of 0.5 gives 3.16 and is written "3,2".
            const double factor = std::pow(10.0, sigma);  // three digits below 2: 1,14, not 1,1
            QVERIFY2(text.endsWith(QStringLiteral(" ×/÷ ") + german.toString(factor, 'g', factor < 2 ? 3 : 2)),
                     qPrintable(text));
        } else {
            // A linear parameter carries its error in its own unit, with two digits.
            QVERIFY2(text.endsWith(QStringLiteral(" ± ") + german.toString(sigma, 'g', 2)), qPrintable(text));
        }
    }
    // These rows come from the NFW profile; another halo or a MOND fit must leave them empty.
    QCOMPARE(!cell(QStringLiteral("c200")).isEmpty(), halo == int(HaloKind::Nfw) && !mond);
    QCOMPARE(cell(QStringLiteral("c200 erwartet (ΛCDM)")).contains(QStringLiteral("Dutton & Macciò 2014")),
             halo == int(HaloKind::Nfw) && !mond);
    // Written as a power of ten; the window's fonts fall back to one with superscripts.
    const QString m200 = cell(QStringLiteral("M200 (M☉)"));
    // The comparison demands a match for NFW and none otherwise. The pattern takes a mantissa with
    // one digit before the comma and exponents from 10 to 14.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d(,\\d+)? · 10¹[⁰¹²³⁴]$")).match(m200).hasMatch() ==
                 (halo == int(HaloKind::Nfw) && !mond),
             qPrintable(m200));
    // Every parameter that stopped at a bound says so.
    int marked = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        marked += table.item(row, column)->text().contains(QStringLiteral("am Rand des Reglers"));
    // Counted over the whole table, so a mark on a parameter that did not stop at a bound would be
    // noticed too.
    QCOMPARE(marked, static_cast<int>(expected.atBound.size()));
}

// A cancelled fit must leave no trace but its message: the controls, the empty table and the
// buttons are as they were before.
void SparcWindowTest::fitIsCancelled()
{
    SparcWindow window;
    QVERIFY(window.SelectGalaxy(QStringLiteral("UGC02953")));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Einasto)));
    // The cancel click must find the fit still at work. A galaxy of 115 points and α as a further
    // free parameter give it more to do.
    window.FitPanel()->FreeAlphaBox()->setChecked(true);
    const MassModel before = window.Model();
    ClickLikeUser(window.FitPanel()->DarkMatterFitButton());
    ClickLikeUser(window.FitPanel()->CancelFitButton());
    // Cancelling is a request and the fit may take a moment to notice it, so its end is waited
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    QVERIFY(window.FitPanel()->FitStatus()->text().contains(QStringLiteral("abgebrochen")));
    // Compared without a tolerance, as the controls must not have been touched at all.
    QCOMPARE(window.Model().upsilonDisk, before.upsilonDisk);
    QCOMPARE(window.Model().halo.density, before.halo.density);
    QCOMPARE(window.FitPanel()->FitTable()->rowCount(), 0);
    QVERIFY(window.FitPanel()->DarkMatterFitButton()->isEnabled());
}

// The user chose another galaxy while the fit ran: its result is dropped, the controls stay as
// they were, the galaxy chosen has no fits to show, and the galaxy left only the fit before.
void SparcWindowTest::fitForAnotherGalaxyDropped()
{
    // The first fit is allowed to end, so that NGC3198 has a result of its own before the second
    // one is started and abandoned.
    SparcWindow window;
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC3198")));
    ClickLikeUser(window.FitPanel()->DarkMatterFitButton());
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    const QString chi2 = FitCell(*window.FitPanel()->FitTable(), QStringLiteral("χ²"));
    QVERIFY(!chi2.isEmpty());

    ClickLikeUser(window.FitPanel()->MondFitButton());
    // Chosen while the MOND fit is still running, without waiting in between.
    QVERIFY(window.SelectGalaxy(QStringLiteral("DDO154")));
    // Read after the change of galaxy, so what is compared later is the effect of the late result
    // alone.
    const MassModel before = window.Model();
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    QVERIFY(window.FitPanel()->FitStatus()->text().contains(QStringLiteral("verworfen")));
    // A MOND fit that is accepted ticks this box; a dropped one must not.
    QVERIFY(!window.MondBox()->isChecked());
    QCOMPARE(window.Model().upsilonDisk, before.upsilonDisk);
    QCOMPARE(window.FitPanel()->FitTable()->rowCount(), 0);
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC3198")));
    QCOMPARE(FitCell(*window.FitPanel()->FitTable(), QStringLiteral("χ²")), chi2);
    // The earlier dark-matter fit came back, while the abandoned MOND fit left nothing, not even
    // for the galaxy it was made for.
    QCOMPARE(FitCell(*window.FitPanel()->FitTable(), QStringLiteral("χ²"), MondColumn), QString());
}

// The order matters because the first fit changes where the second one starts: a dark-matter fit
// moves the sliders, a MOND fit does not.
void SparcWindowTest::bothFitsSideBySide_data()
{
    QTest::addColumn<bool>("mondFirst");
    QTest::newRow("dark matter, then MOND") << false;
    QTest::newRow("MOND, then dark matter") << true;
}

// After both fits, in either order, the sliders hold the dark-matter fit and draw its total,
// the MOND curve has MOND's own fitted Υ's, and the table shows each fit in its column. The
// sliders go on setting dark matter; MOND keeps its fit until its curve is switched off and on.
void SparcWindowTest::bothFitsSideBySide()
{
    QFETCH(bool, mondFirst);
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickGalaxy(window, QStringLiteral("NGC2841"));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Nfw)));
    const GalaxyData& data = Galaxy("NGC2841");
    SparcFitPanel& panel = *window.FitPanel();

    std::optional<FitResult> darkMatter, mond;
    // False gives the order false, true, that is dark matter first; true turns it round.
    for (const bool fitMond : {mondFirst, !mondFirst}) {
        // Read again before each fit. After a dark-matter fit the sliders stand elsewhere, and the
        // panel's second fit sets out from there.
        const MassModel start = window.Model();
        (fitMond ? mond : darkMatter) = fitMond ? FitMond(data, start) : FitDarkMatter(data, start);
        ClickLikeUser(fitMond ? panel.MondFitButton() : panel.DarkMatterFitButton());
        QTRY_VERIFY_WITH_TIMEOUT(!panel.Fitting(), 30000);
    }
    const MassModel sliders = window.Model();
    const MassModel& mondModel = MondModel(panel.Setting());
    // The sliders must hold the dark-matter fit even when MOND was fitted last.
    for (FitParameter p : darkMatter->free)
        QVERIFY(std::abs(ValueOf(sliders, p) / ValueOf(darkMatter->model, p) - 1) < 1e-9);
    for (FitParameter p : mond->free)
        QVERIFY(std::abs(ValueOf(mondModel, p) / ValueOf(mond->model, p) - 1) < 1e-9);
    // The two fits of NGC 2841 part most in the bulge.
    QVERIFY(std::abs(mondModel.upsilonBulge - sliders.upsilonBulge) > 0.01);
    QVERIFY(window.MondBox()->isChecked());

    // Both curves, each from its own model.
    const RotationCurveView& view = *window.CurveView();
    // The radii are taken from the total and used for all the curves below; a check further down
    // makes sure that MOND's curve stands on the same ones.
    const std::vector<double> radii = Keys(*view.Graph(CurveKind::Total));
    QCOMPARE(Values(*view.Graph(CurveKind::Total)), CurvesAt(data, sliders, radii).total);
    QCOMPARE(Values(*view.Graph(CurveKind::Disk)), CurvesAt(data, sliders, radii).disk);
    QVERIFY(view.Graph(CurveKind::Mond)->visible());
    QCOMPARE(Keys(*view.Graph(CurveKind::Mond)), radii);
    const std::vector<double> mondCurve = Values(*view.Graph(CurveKind::Mond));
    QCOMPARE(mondCurve, CurvesAt(data, mondModel, radii).mond);
    // Shows that the check before it means something: with the sliders' Υ's the curve would be a
    // different one.
    QVERIFY(mondCurve != CurvesAt(data, sliders, radii).mond);

    // Both columns, each with its own Υ's and statistics.
    const QTableWidget& table = *panel.FitTable();
    const QLocale german(QLocale::German);
    QCOMPARE(table.horizontalHeaderItem(DarkMatterColumn)->text(), QStringLiteral("Dunkle Materie\nNFW-Profil"));
    QCOMPARE(table.horizontalHeaderItem(MondColumn)->text(), QStringLiteral("MOND\nRAR-Funktion"));
    // Goes through both columns with the model and the kind of prediction that belong to each, so
    // a swap of the two would fail.
    for (const auto& [column, model, prediction] :
         {std::tuple{DarkMatterColumn, sliders, Prediction::DarkMatter}, std::tuple{MondColumn, mondModel, Prediction::Mond}}) {
        for (const auto& [parameter, name] : {std::pair{FitParameter::UpsilonDisk, QStringLiteral("Υ_Scheibe")},
                                              std::pair{FitParameter::UpsilonBulge, QStringLiteral("Υ_Bulge")}}) {
            const QString text = FitCell(table, name, column);
            // The blank after the number is part of what is compared, so "0,71" would not pass for
            // a cell that begins with "0,712".
            QVERIFY2(text.startsWith(german.toString(ValueOf(model, parameter), 'g', 3) + u' '), qPrintable(text));
        }
        QCOMPARE(FitCell(table, QStringLiteral("χ²"), column), german.toString(Chi2(data, model, prediction), 'g', 4));
    }
    // Four for dark matter: two Υ's, density and scale radius. MOND has the two Υ's.
    QCOMPARE(FitCell(table, QStringLiteral("k"), DarkMatterColumn), QStringLiteral("4"));
    QCOMPARE(FitCell(table, QStringLiteral("k"), MondColumn), QStringLiteral("2"));
    QVERIFY(FitCell(table, QStringLiteral("ρ (M☉/pc³)"), MondColumn).isEmpty());
    QVERIFY(!FitCell(table, QStringLiteral("c200"), DarkMatterColumn).isEmpty());
    QVERIFY(FitCell(table, QStringLiteral("c200"), MondColumn).isEmpty());
    QCOMPARE(panel.FitStatus()->text(),
             QStringLiteral("NFW-Profil und MOND (RAR-Funktion) an NGC2841 angepasst. Die Regler stellen die Dunkle "
                            "Materie ein; MOND behält seine Anpassung."));
    // The read-out under the pointer gives each curve's value from its own model. A redraw clears
    // it (a control's late signal on a busy machine): the pointer moves again until it shows.
    const QPoint pointer(qRound(view.xAxis->coordToPixel(5.0)), qRound(view.yAxis->coordToPixel(200.0)));
    // Sends the move straight to the plot, without a real pointer, and returns what the read-out
    // shows after it.
    const auto pointAt = [&] {
        QMouseEvent move(QEvent::MouseMove, pointer, view.mapToGlobal(pointer), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.CurveView(), &move);
        return window.ReadOut()->text();
    };
    // The pointer stands on a whole pixel, so its radius is only near 5 kpc. The expected values
    // are calculated at the radius the plot itself gives for that pixel.
    const std::vector<double> at{*view.RadiusAt(pointer)};
    const auto readOut = [&](const char* label, double velocity) {
        return QString::fromUtf8(label) + u' ' + german.toString(velocity, 'f', 1);
    };
    const QString mondValue = readOut("MOND", CurvesAt(data, mondModel, at).mond.front());
    // At this radius the two models must differ in the one decimal shown, or the read-out could
    // not tell which of them it used.
    QVERIFY(mondValue != readOut("MOND", CurvesAt(data, sliders, at).mond.front()));
    // The expression is evaluated anew at each try, so the pointer is moved again each time.
    QTRY_VERIFY2(pointAt().contains(mondValue), qPrintable(window.ReadOut()->text()));
    QVERIFY(window.ReadOut()->text().contains(readOut("Gesamt", CurvesAt(data, sliders, at).total.front())));

    // MOND's a0 and interpolation are its fit's: their controls are off.
    QVERIFY(!window.ControlOf(Control::A0)->isEnabled());
    QVERIFY(!window.InterpolationChooser()->isEnabled());

    // A step of the disk's slider moves the dark-matter curves and leaves MOND's and the table.
    const QStringList fitted = TableTexts(table);
    // The table's texts were saved just before, to show afterwards that moving a slider does not
    // rewrite the results.
    QSlider& slider = *window.ControlOf(Control::UpsilonDisk)->Slider();
    slider.setFocus();
    // Page down lowers a slider by one page step, so Υ must fall.
    QTest::keyClick(&slider, Qt::Key_PageDown);
    QVERIFY(window.Model().upsilonDisk < sliders.upsilonDisk);
    // Calculated from the model as it is after the step; the curve must follow the slider, not the
    // fit.
    QCOMPARE(Values(*view.Graph(CurveKind::Total)), CurvesAt(data, window.Model(), radii).total);
    QCOMPARE(Values(*view.Graph(CurveKind::Mond)), mondCurve);
    QCOMPARE(TableTexts(table), fitted);

    // MOND switched off drops its fit; on again, it follows the sliders and its controls.
    ClickLikeUser(window.MondBox());
    QVERIFY(!view.Graph(CurveKind::Mond)->visible());
    QCOMPARE(table.horizontalHeaderItem(MondColumn)->text(), QStringLiteral("MOND"));
    QVERIFY(FitCell(table, QStringLiteral("χ²"), MondColumn).isEmpty());
    // The saved list holds the cell of the dark-matter column right after the row's name, so this
    // compares it with its text before MOND was switched off.
    QCOMPARE(FitCell(table, QStringLiteral("χ²"), DarkMatterColumn), fitted[fitted.indexOf(QStringLiteral("χ²")) + 1]);
    QCOMPARE(panel.FitStatus()->text(), QStringLiteral("NFW-Profil an NGC2841 angepasst."));
    ClickLikeUser(window.MondBox());
    // The fit is gone for good: the curve now comes from the sliders' model, although the same box
    // is ticked as before.
    QCOMPARE(Values(*view.Graph(CurveKind::Mond)), CurvesAt(data, window.Model(), radii).mond);
    QVERIFY(window.ControlOf(Control::A0)->isEnabled());
    QVERIFY(window.InterpolationChooser()->isEnabled());
}

// A galaxy's fits and status are its own: another galaxy shows none of them, and they are back
// when the galaxy is chosen again.
void SparcWindowTest::resultsFollowTheirGalaxy()
{
    // Fits both models to one galaxy, looks at another, and comes back. Table, status, curve and
    // the state of the controls are compared before and after.
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickGalaxy(window, QStringLiteral("NGC2841"));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Nfw)));
    SparcFitPanel& panel = *window.FitPanel();
    for (QPushButton* fit : {panel.DarkMatterFitButton(), panel.MondFitButton()}) {
        ClickLikeUser(fit);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.Fitting(), 30000);
    }
    // Copies of the texts, since the table itself is changed by the next galaxy.
    const QStringList table = TableTexts(*panel.FitTable());
    const QString status = panel.FitStatus()->text();
    QVERIFY2(status.contains(QStringLiteral("NGC2841")), qPrintable(status));
    const RotationCurveView& view = *window.CurveView();
    const std::vector<double> mondCurve = Values(*view.Graph(CurveKind::Mond));

    ClickGalaxy(window, QStringLiteral("DDO154"));
    QCOMPARE(panel.FitTable()->rowCount(), 0);
    // The headers lose the names of the profile and of the interpolation along with the fits. The
    // list stands in parentheses because the commas between its braces would otherwise split the
    // macro's arguments.
    QCOMPARE(TableTexts(*panel.FitTable()), (QStringList{QStringLiteral("Größe"), QStringLiteral("Dunkle Materie"),
                                                         QStringLiteral("MOND")}));
    QCOMPARE(panel.FitStatus()->text(), QString());
    // DDO 154's MOND curve is the sliders'.
    const GalaxyData& dwarf = Galaxy("DDO154");
    // The MOND box is still ticked from the fit of the other galaxy, but the curve must not use
    // that fit's values.
    QCOMPARE(Values(*view.Graph(CurveKind::Mond)),
             CurvesAt(dwarf, window.Model(), Keys(*view.Graph(CurveKind::Mond))).mond);
    QVERIFY(window.ControlOf(Control::A0)->isEnabled());

    ClickGalaxy(window, QStringLiteral("NGC2841"));
    QCOMPARE(TableTexts(*panel.FitTable()), table);
    QCOMPARE(panel.FitStatus()->text(), status);
    QCOMPARE(Values(*view.Graph(CurveKind::Mond)), mondCurve);
    // With the fit back in place a0 belongs to it again, so its control is off as before.
    QVERIFY(!window.ControlOf(Control::A0)->isEnabled());
}

void SparcWindowTest::rightColumnInView_data()
{
    QTest::addColumn<QSize>("size");  // empty: as the window opens
    QTest::newRow("default size") << QSize();
    // Smaller than the window allows, so the resize ends at its minimum size.
    QTest::newRow("least size") << QSize(1, 1);
    // A 1024 × 768 screen less a 40-pixel task bar and a title bar.
    QTest::newRow("1024 × 768 screen") << QSize(1024, 700);
    // 1280 × 800 at 125 %: 1024 × 640, less a 40-pixel task bar and a title bar.
    QTest::newRow("1280 × 800 at 125 %") << QSize(1024, 594);
    QTest::newRow("1280 × 800") << QSize(1280, 800);
    QTest::newRow("1920 × 1080") << QSize(1920, 1080);
}

// For each size, nothing in the right column may need scrolling, and the controls that can take
// the focus must lie wholly inside the window.
void SparcWindowTest::rightColumnInView()
{
    QFETCH(QSize, size);
    SparcWindow window;
    // A larger minimum would stop the window from shrinking to the smallest size in the table, and
    // the row would then test something else.
    QVERIFY(window.minimumWidth() <= 1024 && window.minimumHeight() <= 594);
    // With NGC7331 (a bulge) and Einasto with MOND every control of the column is enabled.
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC7331")));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Einasto)));
    window.MondBox()->setChecked(true);
    // A default QSize is not valid, which leaves the window as it opened.
    if (size.isValid())
        window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    auto* column = window.findChild<QScrollArea*>();
    QVERIFY(column && column->isAncestorOf(window.FitPanel()->DarkMatterFitButton()));
    // A scroll bar with a maximum of 0 has nothing to scroll, so the content fits the visible
    // part.
    QCOMPARE(column->verticalScrollBar()->maximum(), 0);
    QCOMPARE(column->horizontalScrollBar()->maximum(), 0);
    const QRect inside = window.rect();
    int controls = 0;
    for (QWidget* control : column->widget()->findChildren<QWidget*>()) {
        // Labels and plain containers take no focus and are passed over, as are hidden widgets.
        if (!control->isVisibleTo(&window) || control->focusPolicy() == Qt::NoFocus)
            continue;
        ++controls;
        const QRect placed(control->mapTo(&window, QPoint()), control->size());
        // Only the cancel button may be disabled here, since no fit is running.
        QVERIFY(control->isEnabled() || control == window.FitPanel()->CancelFitButton());
        QVERIFY2(inside.contains(placed),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 in %6×%7")
                                .arg(QString::fromLatin1(control->metaObject()->className()))
                                .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                .arg(inside.width()).arg(inside.height())));
    }
    // Six sliders with their spin boxes, two choosers, three check boxes, three buttons, the table.
    QVERIFY2(controls >= 6 * 2 + 2 + 3 + 3 + 1, qPrintable(QString::number(controls)));
}

void SparcWindowTest::geometryIsKept()
{
    QRect placed;
    {
        // In a block of its own, so the first window is closed and destroyed before the second one
        // is made.
        SparcWindow window;
        window.show();
        window.setGeometry(120, 90, 1111, 777);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read back once the window is on the screen and not taken from the numbers asked for,
        // which the platform may have changed.
        placed = window.geometry();
        window.close();
    }
    SparcWindow again;
    // Only the size is compared; the position is left open.
    QCOMPARE(again.size(), placed.size());
    QVERIFY(again.minimumWidth() >= 900 && again.minimumHeight() >= 550);
}

void SparcWindowTest::everyResultRowShown_data()
{
    QTest::addColumn<QSize>("size");  // empty: as the window opens
    QTest::newRow("default size") << QSize();
    QTest::newRow("least size") << QSize(1, 1);
}

// NGC 2841's NFW fit has the longest table: a bulge, and c200, V200 and M200 below; MOND's fit
// beside it adds a0.
void SparcWindowTest::everyResultRowShown()
{
    QFETCH(QSize, size);
    SparcWindow window;
    if (size.isValid())
        window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC2841")));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Nfw)));
    ClickLikeUser(window.FitPanel()->DarkMatterFitButton());
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    // Four parameters, five rows of statistics from χ² to χ²/(N − k), and c200, the expected c200,
    // V200 and M200 make 13. The MOND fit then adds the row for a0.
    QCOMPARE(window.FitPanel()->FitTable()->rowCount(), 13);
    ClickLikeUser(window.FitPanel()->MondFitButton());
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
    QCOMPARE(window.FitPanel()->FitTable()->rowCount(), 14);
    // The column scrolls to the table's last row where the window is too short for it. Its
    // scroll bar comes and the table's rows and columns follow some rounds of events later, on a
    // slow machine later still: scrolled again until the layout has settled.
    auto* column = window.findChild<QScrollArea*>();
    QTableWidget* fitTable = window.FitPanel()->FitTable();
    // Scrolls and then looks, so repeating the call also repeats the scrolling. True only when the
    // whole table lies in the visible part.
    const auto tableInView = [&] {
        column->ensureWidgetVisible(fitTable);
        const QRect table(fitTable->mapTo(column->viewport(), QPoint()), fitTable->size());
        return column->viewport()->rect().contains(table);
    };
    QTRY_VERIFY(tableInView());
    QStringList clipped;
    // The list is assigned inside the condition, so a failure reports the texts that were still
    // cut off at the last try.
    QTRY_VERIFY2((clipped = ClippedTexts(window)).isEmpty(), qPrintable(clipped.join(u'\n')));
}

// Run by itself with a missing and with a corrupt folder of SPARC files.
void SparcWindowTest::catalogueProblemShown()
{
    // Works for both kinds of run: with files that can be read, the message must be hidden and the
    // test ends early; with bad ones, it must be there and name the file and the reason.
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const CatalogueLoad& catalogue = SparcCatalogue();
    // isVisible is true only in a window that is shown, hence the wait before.
    QCOMPARE(window.CatalogueProblem()->isVisible(), catalogue.failure.has_value());
    if (!catalogue.failure)
        return;
    QCOMPARE(VisibleRows(window), 0);
    const QString text = window.CatalogueProblem()->text();
    QVERIFY2(text.contains(QString::fromStdString(catalogue.failedFile.string())), qPrintable(text));
    QVERIFY2(text.contains(QString::fromStdString(RotmodFailureText(catalogue.failedFile, *catalogue.failure))),
             qPrintable(text));
    // The text wraps, so its height depends on the width. The label must be at least as high as
    // the wrapped text needs.
    QVERIFY(window.CatalogueProblem()->height() >= window.CatalogueProblem()->heightForWidth(window.CatalogueProblem()->width()));
}

void SparcWindowTest::legendHidesNoPoint_data()
{
    QTest::addColumn<QString>("galaxy");
    // Massive galaxies rise steeply into the upper left corner.
    QTest::newRow("NGC2841") << "NGC2841";
    QTest::newRow("UGC02885") << "UGC02885";
    QTest::newRow("NGC7331") << "NGC7331";
    QTest::newRow("DDO154, a rising dwarf") << "DDO154";
}

void SparcWindowTest::legendHidesNoPoint()
{
    QFETCH(QString, galaxy);
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.SelectGalaxy(galaxy));
    // MOND adds its curve to the plot, and with it one more thing for the legend to name.
    window.MondBox()->setChecked(true);
    const QStringList hidden = PointsUnderLegend(*window.CurveView());
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
}

void SparcWindowTest::legendFollowsTheView_data()
{
    QTest::addColumn<QString>("galaxy");
    QTest::addColumn<QSize>("size");      // of the window; empty: as it opens
    QTest::addColumn<QPointF>("centre");  // of a zoom by the mouse wheel, kpc and km/s
    QTest::addColumn<int>("steps");       // of the wheel, 120ths of a turn; 0: no zoom
    QTest::addColumn<QPointF>("drag");    // the axes moved by these shares of their ranges
    // The rows change the view in one way each: by the size, by the wheel in or out, or by a drag.
    QTest::newRow("NGC2841 in the least window") << "NGC2841" << QSize(1, 1) << QPointF() << 0 << QPointF();
    QTest::newRow("NGC2841 zoomed into its outer part") << "NGC2841" << QSize() << QPointF(45, 280) << 3 << QPointF();
    QTest::newRow("NGC3198 zoomed into its rise") << "NGC3198" << QSize() << QPointF(10, 120) << 3 << QPointF();
    QTest::newRow("UGC02885 zoomed out") << "UGC02885" << QSize() << QPointF(40, 150) << -3 << QPointF();
    QTest::newRow("DDO154 dragged") << "DDO154" << QSize() << QPointF() << 0 << QPointF(0.3, -0.4);
}

// The window's plot answers a resize, the wheel and a drag with a replot of its own; the legend
// moves along, not only when the model changes.
void SparcWindowTest::legendFollowsTheView()
{
    QFETCH(QString, galaxy);
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(int, steps);
    QFETCH(QPointF, drag);
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.SelectGalaxy(galaxy));
    window.MondBox()->setChecked(true);
    RotationCurveView& view = *window.CurveView();
    // The corner the legend has now, read from the first inset of the axis rectangle. The test
    // later waits for it to change.
    const Qt::Alignment before = view.axisRect()->insetLayout()->insetAlignment(0);
    if (size.isValid())
        window.resize(size);
    if (steps != 0) {
        // Calculated after a possible resize, with the axes as they are now, so the wheel turns
        // over the wanted data point.
        const QPointF at(view.xAxis->coordToPixel(centre.x()), view.yAxis->coordToPixel(centre.y()));
        // One step of a common wheel counts as 120, so 3 steps are sent as 360; a negative number
        // zooms out.
        QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
    }
    if (!drag.isNull()) {
        // Shifts both ends of the axis by the same amount: 0.3 moves a range of 8 kpc by 2.4 kpc
        // and keeps its width.
        view.xAxis->moveRange(drag.x() * view.xAxis->range().size());
        view.yAxis->moveRange(drag.y() * view.yAxis->range().size());
        // Only queued, so it takes place when the event loop runs, in the waiting below.
        view.replot(QCustomPlot::rpQueuedReplot);
    }
    // Each row moves the legend out of the corner it had, at the replot that follows.
    QTRY_VERIFY(view.axisRect()->insetLayout()->insetAlignment(0) != before);
    // Looked at only after the legend has moved, as the rectangle of the old layout would still be
    // in place before.
    const QStringList hidden = PointsUnderLegend(view);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
}

void SparcWindowTest::largeAndSmallNumbersAsPowers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("superscripts");
    QTest::addColumn<QString>("text");
    QTest::newRow("M200, German") << "de_DE" << 4.1812e12 << 3 << true << "4,18 · 10¹²";
    QTest::newRow("M200, English") << "en_US" << 4.1812e12 << 3 << true << "4.18 · 10¹²";
    QTest::newRow("negative, small") << "de_DE" << -2.5e-7 << 3 << true << "-2,5 · 10⁻⁷";
    // With 4 digits 9.9996 rounds to 10, and the result must become 1 · 10¹¹, not 10 · 10¹⁰.
    QTest::newRow("rounds up a power") << "en_US" << 9.9996e10 << 4 << true << "1 · 10¹¹";
    QTest::newRow("font without superscripts") << "de_DE" << 3.2e-12 << 3 << false << "3,2 · 10^-12";
    QTest::newRow("plain stays plain") << "de_DE" << 236.4 << 3 << true << "236";
    QTest::newRow("small plain") << "en_US" << 0.00181 << 3 << true << "0.00181";
    // A value that is not a number gives a dash, without an exponent.
    QTest::newRow("not finite") << "de_DE" << qQNaN() << 3 << true << "–";
}

// Tests the function that writes the numbers by itself, without a window.
void SparcWindowTest::largeAndSmallNumbersAsPowers()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(bool, superscripts);
    QFETCH(QString, text);
    QCOMPARE(NumberText(QLocale(locale), value, digits, superscripts), text);
}

void SparcWindowTest::numbersFollowTheLocale_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("German language, en_US numbers") << Language::German << "en_US" << ".";
    QTest::newRow("English language, de_DE numbers") << Language::English << "de_DE" << ",";
}

// The locale changes while the window is open, the way the system's regional settings reach
// every window; the language stays as it is.
void SparcWindowTest::numbersFollowTheLocale()
{
    QFETCH(Language, language);
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    // Language and number format are set against each other, so text that took its separator from
    // the language would be found out.
    UseLanguage(language);
    // Begins with the other of the two locales, so the numbers on show have to be rewritten by the
    // change.
    QLocale::setDefault(QLocale(locale == "de_DE" ? QStringLiteral("en_US") : QStringLiteral("de_DE")));
    // A failed check returns from the middle of the function; the guard restores locale and
    // language even then, for the cases that follow.
    auto restore = qScopeGuard([] {
        QLocale::setDefault(German);
        UseLanguage(Language::German);
    });
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.SelectGalaxy(QStringLiteral("NGC2403")));
    // The fit is made under the first locale, so the table already holds numbers when the locale
    // changes.
    ClickLikeUser(window.FitPanel()->DarkMatterFitButton());
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);

    QLocale::setDefault(QLocale(locale));
    // Changing the default locale sends no event by itself, so the test delivers the one that
    // announces it.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);

    const QString number = "3" + separator + "16";
    QCOMPARE(CellText(window, window.List()->currentIndex().row(), 1), number);
    QVERIFY(window.CurveView()->Title().endsWith(QStringLiteral("(D = %1 Mpc)").arg(number)));
    const double chi2 = Chi2(Galaxy("NGC2403"), window.Model(), Prediction::DarkMatter);
    QCOMPARE(FitCell(*window.FitPanel()->FitTable(), QStringLiteral("χ²")), QLocale(locale).toString(chi2, 'g', 4));
    // Makes sure that the number has a fraction at all, without which the comparison above would
    // not show the locale.
    QVERIFY(FitCell(*window.FitPanel()->FitTable(), QStringLiteral("χ²")).contains(separator));
    QVERIFY(window.ControlOf(FitParameter::UpsilonDisk)->SpinBox()->text().contains(separator));
    // The legend's entry for the catalogue names the Υ of 0.5, so it has to be rewritten too.
    QVERIFY(window.RelationView()->Catalogue()->name().contains("0" + separator + "5"));

    // Tick labels at a zoom where the steps are fractions.
    QCPAxis* radius = window.CurveView()->xAxis;
    radius->setRange(0, 1.2);
    // The tick labels are made at a replot, so it must come before they are read.
    window.CurveView()->replot();
    const QStringList ticks = radius->tickVectorLabels();
    QVERIFY2(ticks.contains("0" + separator + "5"), qPrintable(ticks.join(' ')));

    // Sorted by distance, the list shows the numbers in their order.
    window.List()->sortByColumn(1, Qt::AscendingOrder);
    // The texts are turned back into numbers before they are compared. As text "10,4" would stand
    // before "3,16", and a list sorted that way is noticed here.
    for (int row = 1; row < VisibleRows(window); ++row)
        QVERIFY(QLocale(locale).toDouble(CellText(window, row - 1, 1)) <= QLocale(locale).toDouble(CellText(window, row, 1)));
}

// Opens the window by the button, closes it and opens it again: the form must use the same window
// both times.
void SparcWindowTest::mainWindowOpensOneWindow()
{
    TForm1 form;
    form.show();
    auto* button = FindControl<QPushButton>(form, QStringLiteral("SparcButton"));
    QCOMPARE(button->text(), QStringLiteral("SPARC-Galaxien …"));
    ClickLikeUser(button);
    // Found through the form's children, so the window belongs to the form and goes with it,
    // though it is a window of its own on the screen.
    const QList<SparcWindow*> opened = form.findChildren<SparcWindow*>();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.front()->isVisible());
    QVERIFY(opened.front()->isWindow());
    QCOMPARE(opened.front()->windowTitle(), QStringLiteral("SPARC-Galaxien"));
    // Closing may only hide the window. It is asked again below through the same pointer, which
    // must still be valid.
    opened.front()->close();
    ClickLikeUser(button);
    QCOMPARE(form.findChildren<SparcWindow*>().size(), 1);
    QVERIFY(opened.front()->isVisible());
}

// Supplies a main function with a QApplication that runs the slots of the class. As the class is
// declared in a .cpp file, its generated meta-object code has to be included after it.
QTEST_MAIN(SparcWindowTest)
#include "sparc_window_test.moc"
