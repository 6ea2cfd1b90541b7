// SPDX-License-Identifier: GPL-3.0-or-later
// The fit-quality panel, the best fit, the MOND curve, the read-out over the plot and the copy
// of the chart, driven through the window's controls offscreen.
#include "ChartPicture.h"
#include "ChartView.h"
#include "Constants.h"
#include "Fit.h"
#include "NumberFormat.h"
#include "ObservedData.h"
#include "Parameters.h"
#include "ResidualStrip.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

const GalaxyProfile& Galaxy(const char* name)
{
    return *FindGalaxy(name);
}

ModelState StateAt(const SliderPositions& p, bool isothermal)
{
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(p.p1, p.p2, p.p3, p.p4, isothermal));
    return s;
}

QString Shown(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool HasPen(const RecordingSurface& curves, const Pen& pen)
{
    for (const PlotOp& op : curves.ops()) {
        if (op.kind == PlotOp::Kind::SetPen && op.pen == pen)
            return true;
    }
    return false;
}

const Pen MondPen{2, Green};

}  // namespace

class FitWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return FindControl<T>(*form, name);
    }
    QString label(const QString& name) const { return control<QLabel>(name)->text(); }
    ResidualStrip* strip() const { return control<ResidualStrip>("ResidualStrip1"); }
    int wipes() const { return form->Curves().wipes(); }
    SliderPositions sliders() const
    {
        return {control<QScrollBar>("ScrollBar1")->value(), control<QScrollBar>("ScrollBar2")->value(),
                control<QScrollBar>("ScrollBar3")->value(), control<QScrollBar>("ScrollBar4")->value()};
    }

    void click(const QString& name) { ClickLikeUser(control<QAbstractButton>(name)); }
    void clickAll(const QStringList& names)
    {
        for (const QString& name : names)
            click(name);
    }
    // The read-out as the user reads it.
    QString readOutText() const
    {
        return QTextDocumentFragment::fromHtml(label("ReadOutLabel")).toPlainText();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    // Within the designed client area, clear of every original control, and the residuals'
    // radius 0 right under the chart's.
    void panelLayout()
    {
        const QRect panel = control("FitPanel")->geometry();
        QVERIFY(QRect(0, 0, 1063, 1247).contains(panel));
        for (const char* name : {"Image1", "Panel1", "Panel2", "Panel5", "Panel3", "Panel6", "Panel4"})
            QVERIFY2(!panel.intersects(control(name)->geometry()), name);
        const QPoint origin = strip()->mapTo(form.get(), QPoint(ResidualStrip::OriginX, 0));
        QCOMPARE(origin.x(), control("Image1")->x() + chartscale::OriginColumn);
        QVERIFY(label("FitQualityLabel").isEmpty());
        QVERIFY(strip()->Total().empty());
    }

    void fitQualityAfterExample_data()
    {
        QTest::addColumn<QString>("galaxy");
        QTest::addColumn<bool>("isothermal");
        QTest::addRow("NGC 3198 isothermal") << "NGC 3198" << true;
        QTest::addRow("NGC 6503 NFW") << "NGC 6503" << false;
        // One of its points has no error bar and is left out.
        QTest::addRow("NGC 2903 isothermal") << "NGC 2903" << true;
    }

    void fitQualityAfterExample()
    {
        QFETCH(QString, galaxy);
        QFETCH(bool, isothermal);
        const GalaxyProfile& g = Galaxy(qPrintable(galaxy));
        click(Shown(g.radioButton));
        click(isothermal ? "Button3" : "Button6");

        const ModelState example = StateAt(isothermal ? g.isothermalExample : g.nfwExample, isothermal);
        const std::optional<FitQuality> fit = TotalVelocityFit(example, g);
        QVERIFY(fit);
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(fit, ",")));
        QVERIFY(label("FitQualityLabel").contains(','));

        // The strip shows one residual per point used, and they add up to the same χ².
        const std::vector<Residual>& residuals = strip()->Total();
        QCOMPARE(static_cast<int>(residuals.size()), fit->points);
        double chi2 = 0;
        for (const Residual& r : residuals)
            chi2 += r.value * r.value;
        QVERIFY2(std::abs(chi2 - fit->chi2) <= 1e-9 * fit->chi2, qPrintable(QString::number(chi2)));
        QVERIFY(strip()->Mond().empty());
    }

    void fitUndefinedWhereTheModelIsNot()
    {
        click("Button3");
        control<QScrollBar>("ScrollBar2")->setValue(-200);
        QCOMPARE(label("FitQualityLabel"), QString("χ²/N = –"));
        QVERIFY(strip()->Total().empty());
    }

    // "Löschen" takes the residuals with the curves; the texts stay; a recompute restores them.
    void clearKeepsTheTextsAndDropsTheResiduals()
    {
        click("Button3");
        const QString text = label("FitQualityLabel");
        click("Button4");
        QCOMPARE(label("FitQualityLabel"), text);
        QVERIFY(strip()->Total().empty());
        click("CheckBox1");
        QCOMPARE(label("FitQualityLabel"), text);
        QVERIFY(!strip()->Total().empty());
    }

    void bestFit_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("isothermal");
        QTest::addRow("isothermal") << "Button3" << true;
        QTest::addRow("NFW") << "Button6" << false;
    }

    void bestFit()
    {
        QFETCH(QString, example);
        QFETCH(bool, isothermal);
        const GalaxyProfile& g = Galaxy("NGC 3198");
        click(example);
        const double exampleChi2 = TotalVelocityFit(form->State(), g)->chi2;
        const int wipesBefore = wipes();

        click("BestFitButton");
        QCOMPARE(wipes() - wipesBefore, 1);
        QVERIFY(!form->State().PresetActive);
        QCOMPARE(control<QRadioButton>("RadioButton4")->isChecked(), isothermal);
        const BestFitResult best = BestFit(g, isothermal);
        QVERIFY(sliders() == best.positions);
        const std::optional<FitQuality> shown = TotalVelocityFit(form->State(), g);
        QVERIFY(shown->chi2 <= exampleChi2);
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(shown, ",")));
    }

    void mondCurve()
    {
        const GalaxyProfile& g = Galaxy("NGC 3198");
        auto* mond = control<QCheckBox>("MondCheckBox");
        click("Button3");
        QVERIFY(!HasPen(form->Curves(), MondPen));
        QVERIFY(label("MondFitLabel").isEmpty());

        const int wipesBefore = wipes();
        click("MondCheckBox");
        QCOMPARE(wipes() - wipesBefore, 1);
        QVERIFY(HasPen(form->Curves(), MondPen));
        QCOMPARE(label("MondFitLabel"), Shown(FitText(MondFit(form->State(), g), ",")));
        QCOMPARE(static_cast<int>(strip()->Mond().size()), MondFit(form->State(), g)->points);

        click("RadioButton3");
        QVERIFY(!mond->isEnabled());
        QVERIFY(!HasPen(form->Curves(), MondPen));
        QVERIFY(label("MondFitLabel").isEmpty());
        QVERIFY(strip()->Mond().empty());

        click("RadioButton1");
        QVERIFY(mond->isEnabled());
        QVERIFY(HasPen(form->Curves(), MondPen));

        click("MondCheckBox");
        QVERIFY(!HasPen(form->Curves(), MondPen));
        QVERIFY(label("MondFitLabel").isEmpty());
    }

    void readOut_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("values");  // whether curve values are shown
        QTest::addRow("velocities") << QStringList{"Button3", "CheckBox1"} << 200 << true;
        QTest::addRow("with MOND") << QStringList{"Button6", "MondCheckBox"} << 437 << true;
        QTest::addRow("masses") << QStringList{"Button3", "RadioButton3"} << 200 << true;
        QTest::addRow("after Löschen") << QStringList{"Button3", "Button4"} << 200 << false;
    }

    void readOut()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, column);
        QFETCH(bool, values);
        clickAll(clicks);
        auto* plot = control("PaintBox1");
        QTest::mouseMove(plot, QPoint(column, 300));
        auto* readOutLabel = control<QLabel>("ReadOutLabel");
        QVERIFY(readOutLabel->isVisible());
        QVERIFY(plot->geometry().contains(readOutLabel->geometry()));

        const QString text = readOutText();
        const long double radius = 0.05L * column;
        QVERIFY2(text.startsWith("r = " + Shown(FormatFixed(radius, 7, 2, ",")) + " kpc"), qPrintable(text));
        const bool mass = control<QRadioButton>("RadioButton3")->isChecked();
        const std::vector<CurveSamples> samples = SampleCurves(
            form->State(), mass ? CurveMode::Mass : CurveMode::Velocity,
            control<QCheckBox>("CheckBox1")->isChecked(), control<QCheckBox>("MondCheckBox")->isChecked());
        QVERIFY(!samples.empty());
        for (const CurveSamples& curve : samples) {
            const long double value = curve.values.at(static_cast<std::size_t>(column - curve.first));
            const QString shown = mass ? Shown(FormatFixed(value / constants::BillionSolarMasses, 7, 1, ",")) +
                                             " Mrd. Sonnenmassen"
                                       : Shown(FormatFixed(value / 1000, 7, 1, ",")) + " km/s";
            QVERIFY2(text.contains(shown) == values, qPrintable(text + " / " + shown));
        }
        QVERIFY(!text.contains("Messpunkt"));

        QTest::mouseMove(control("Panel5"));
        QVERIFY(!readOutLabel->isVisible());
    }

    // Within a few pixels of a marker the read-out adds the observed value and its error.
    void readOutNearAnObservedPoint_data()
    {
        QTest::addColumn<QString>("galaxy");
        QTest::addColumn<int>("point");
        QTest::addColumn<QPoint>("offset");  // from the marker's centre, px
        QTest::addColumn<bool>("hit");
        QTest::addRow("3198 on the marker") << "NGC 3198" << 14 << QPoint(0, 0) << true;
        QTest::addRow("3198 three pixels off") << "NGC 3198" << 5 << QPoint(3, -3) << true;
        QTest::addRow("3198 eight pixels off") << "NGC 3198" << 5 << QPoint(0, 8) << false;
        QTest::addRow("2903 without error bar") << "NGC 2903" << 0 << QPoint(0, 0) << true;
    }

    void readOutNearAnObservedPoint()
    {
        QFETCH(QString, galaxy);
        QFETCH(int, point);
        QFETCH(QPoint, offset);
        QFETCH(bool, hit);
        const GalaxyProfile& g = Galaxy(qPrintable(galaxy));
        if (!control<QRadioButton>(Shown(g.radioButton))->isChecked())
            click(Shown(g.radioButton));
        click("Button3");
        const ObservedPoint& p = ObservedPoints(g)[static_cast<std::size_t>(point)];
        const QPoint marker(p.column - plot::OriginX, p.row - plot::OriginY);
        QTest::mouseMove(control("PaintBox1"), marker + offset);

        QString expected = "Messpunkt bei " + Shown(FormatFixed(p.radius, 7, 2, ",")) + " kpc: " +
                           Shown(FormatFixed(p.velocity, 7, 1, ","));
        if (p.error)
            expected += " ± " + Shown(FormatFixed(*p.error, 7, 1, ","));
        expected += " km/s";
        QCOMPARE(readOutText().contains(expected), hit);
        QCOMPARE(readOutText().contains("Messpunkt"), hit);
    }

    void copy_data()
    {
        QTest::addColumn<bool>("shortcut");
        QTest::addRow("Ctrl+C") << true;
        QTest::addRow("Diagramm kopieren") << false;
    }

    void copy()
    {
        QFETCH(bool, shortcut);
        clickAll({"Button3", "CheckBox1", "MondCheckBox"});
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (shortcut) {
            QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        } else {
            auto* plot = control("PaintBox1");
            QCOMPARE(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction* entry = nullptr;
            for (QAction* action : plot->actions()) {
                if (action->text() == "Diagramm kopieren")
                    entry = action;
            }
            QVERIFY(entry);
            entry->trigger();
        }
        const QImage copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(700, 520));
        QCOMPARE(copied, ChartWithCurves(DrawChartPicture(2), form->Curves()));
        // The curves are in it: the chart without them differs.
        QVERIFY(copied != DrawChartPicture(2).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(FitWindowTest)
#include "fit_window_test.moc"
