// SPDX-License-Identifier: GPL-3.0-or-later
// The fit-quality panel, the best fit, the MOND curve, the read-out over the plot and the copy
// of the chart, driven through the window's controls offscreen.
#include "ChartPicture.h"
#include "ChartView.h"
#include "ClassroomGas.h"
#include "Constants.h"
#include "Fit.h"
#include "FormFixture.h"
#include "MassBudget.h"
#include "ModelUpdate.h"
#include "NumberFormat.h"
#include "ObservedData.h"
#include "Parameters.h"
#include "ResidualStrip.h"
#include "SparcCatalogue.h"
#include "Texts.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

// The result of FindGalaxy is dereferenced without a check, so name must be one it knows. The
// tests pass literals or names from their data rows.
const GalaxyProfile& Galaxy(const char* name)
{
    return *FindGalaxy(name);
}

// The data rows carry the halo profile as a bool, and this turns it into the enum that Preset,
// StateAt and BestFit take.
HaloProfile Profile(bool isothermal)
{
    return isothermal ? HaloProfile::Isothermal : HaloProfile::Nfw;
}

QString Shown(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null byte. The bytes
    // are read as UTF-8, since the texts hold characters such as χ², Σ and ±.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// True once the recording holds a SetPen with an equal pen. It shows that the pen was selected,
// not how much was drawn with it, so a test needs a pen that no other curve uses.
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

// QObject has to be the first base for moc. Qt Test runs the private slots in the order they are
// declared, takes the rows of a test from the slot of the same name ending in _data, and wraps
// init() and cleanup() around each row, so no row sees the sliders or check boxes another one
// left.
class FitWindowTest : public QObject, FormFixture {
    Q_OBJECT

private:
    // Returns the text as set, markup included. ReadOutLabel and MondBoundLabel hold rich text and
    // are turned into plain text before they are compared.
    QString label(const QString& name) const { return control<QLabel>(name)->text(); }
    ResidualStrip* strip() const { return control<ResidualStrip>("ResidualStrip1"); }
    // The read-out as the user reads it.
    QString readOutText() const
    {
        return QTextDocumentFragment::fromHtml(label("ReadOutLabel")).toPlainText();
    }

private slots:
    // Runs once, ahead of the first init(), so the number format is set before any form opens. The
    // expected texts are built with a decimal comma.
    void initTestCase() { UseGermanNumbers(); }
    // When this check fails, Qt Test does not run the test body, so the tests can use form without
    // testing it for null.
    void init() { QVERIFY(OpenForm()); }

    // Also runs after a failed test, so the form is destroyed before the next init() opens
    // another.
    void cleanup() { form.reset(); }

    // Within the designed client area, clear of every original control, and the residuals'
    // radius 0 right under the chart's.
    void panelLayout()
    {
        const QRect panel = control("FitPanel")->geometry();
        // A rectangle of 1063 by 1247 starting at 0 covers columns 0 to 1062 and rows 0 to 1246;
        // the panel must lie in it entirely.
        QVERIFY(QRect(0, 0, 1063, 1247).contains(panel));
        for (const char* name : {"Image1", "Panel1", "Panel2", "Panel5", "Panel3", "Panel6", "Panel4"})
            QVERIFY2(!panel.intersects(control(name)->geometry()), name);
        // The strip counts x from its own left edge, so its origin is mapped to the form before it
        // is compared with the chart's. If the two differed, a residual would no longer stand
        // below its marker.
        const QPoint origin = strip()->mapTo(form.get(), QPoint(ResidualStrip::OriginX, 0));
        QCOMPARE(origin.x(), control("Image1")->x() + ChartGeometry::OriginColumn);
        // No example has been loaded yet, so there is neither a χ² text nor a residual.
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
        click(GalaxyButtonName(g));
        // Button3 loads the isothermal example and Button6 the NFW one, each for the galaxy chosen
        // at that moment, so the galaxy has to be clicked first.
        click(isothermal ? "Button3" : "Button6");

        // The expected state is built from the preset and not read from the form, so a slider the
        // window set wrongly shows up as a different χ².
        const ModelState example = StateAt(g, Preset(g, Profile(isothermal)), Profile(isothermal));
        const std::optional<FitQuality> fit = TotalVelocityFit(example, g);
        QVERIFY(fit);
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(fit, ",")));
        // A decimal comma means that a number is shown and not the dash of an undefined fit.
        QVERIFY(label("FitQualityLabel").contains(','));

        // The strip shows one residual per point used, and they add up to the same χ².
        const std::vector<Residual>& residuals = strip()->Total();
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(static_cast<int>(residuals.size()), fit->points);
        double chi2 = 0;
        for (const Residual& r : residuals)
            chi2 += r.value * r.value;
        // The bound is relative, as χ² differs in size between galaxies: for a χ² of 50 the sum
        // may be off by 5e-8. On failure the sum is printed.
        QVERIFY2(std::abs(chi2 - fit->chi2) <= 1e-9 * fit->chi2, qPrintable(QString::number(chi2)));
        QVERIFY(strip()->Mond().empty());
    }

    void fitUndefinedWhereTheModelIsNot()
    {
        click("Button3");
        // Setting the value by code emits valueChanged just as a drag does, so the window
        // recomputes. At −200 the model cannot compute the curve and TotalVelocityFit returns
        // nothing.
        control<QScrollBar>("ScrollBar2")->setValue(-200);
        QCOMPARE(label("FitQualityLabel"), QString("χ²/N = –"));
        QVERIFY(strip()->Total().empty());
    }

    // "Löschen" takes the residuals and the χ² texts with the curves; the parameter and budget
    // texts stay; a recompute restores them.
    void clearDropsTheResidualsAndTheirTexts()
    {
        clickAll({"Button3", "MondCheckBox"});
        const QString text = label("FitQualityLabel");
        const QString mondText = label("MondFitLabel");
        const QString disk = control<QLineEdit>("Edit1")->text();
        // Both texts must be there first, otherwise the checks for empty labels after the click
        // would prove nothing.
        QVERIFY(!text.isEmpty() && !mondText.isEmpty());
        click("Button4");
        QVERIFY(label("FitQualityLabel").isEmpty());
        QVERIFY(label("MondFitLabel").isEmpty());
        QCOMPARE(control<QLineEdit>("Edit1")->text(), disk);
        QVERIFY(strip()->Total().empty());
        QVERIFY(strip()->Mond().empty());
        // Any control that triggers a recompute would do here. CheckBox1 leaves χ² alone, so the
        // very same texts must come back.
        click("CheckBox1");
        QCOMPARE(label("FitQualityLabel"), text);
        QCOMPARE(label("MondFitLabel"), mondText);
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
        // Taken before the fit, because form->State() follows the sliders and would afterwards
        // give the fitted χ².
        const double exampleChi2 = TotalVelocityFit(form->State(), g)->chi2;
        const int wipesBefore = wipes();

        click("BestFitButton");
        // The fit sets up to four sliders but may redraw only once; a redraw for each slider would
        // make the difference larger than 1.
        QCOMPARE(wipes() - wipesBefore, 1);
        QVERIFY(!form->PresetActive());
        QCOMPARE(control<QRadioButton>("RadioButton4")->isChecked(), isothermal);
        // The fit is repeated outside the window. It has to be deterministic, since the integer
        // slider positions are compared for equality.
        const BestFitResult best = BestFit(g, Profile(isothermal));
        QVERIFY(sliders() == best.positions);
        const std::optional<FitQuality> shown = TotalVelocityFit(form->State(), g);
        QVERIFY(shown->chi2 <= exampleChi2);
        // With the parameter count FitText divides by N − 4 instead of N: a χ² of 51.52 over 28
        // points reads 51.52 / 24 = 2,15 and not 1,84.
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(shown, ",", BestFitParameters)));
    }

    // The χ² of a fit counts its free parameters while the sliders stand where it put them,
    // and names a slider it left at the end of its range.
    void statisticsFollowTheLastFit_data()
    {
        QTest::addColumn<QString>("galaxy");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<int>("parameters");
        QTest::addColumn<QString>("bound");
        QTest::addRow("3198 best fit") << "NGC 3198" << "BestFitButton" << BestFitParameters << "";
        QTest::addRow("6503 best fit at ρ0's end")
            << "NGC 6503" << "BestFitButton" << BestFitParameters << "am Rand des Reglers: ρ0";
        QTest::addRow("2903 best fit a position short of ρ0's end, its continuous optimum on it")
            << "NGC 2903" << "BestFitButton" << BestFitParameters << "am Rand des Reglers: ρ0";
    }

    void statisticsFollowTheLastFit()
    {
        QFETCH(QString, galaxy);
        QFETCH(QString, fit);
        QFETCH(int, parameters);
        QFETCH(QString, bound);
        const GalaxyProfile& g = Galaxy(qPrintable(galaxy));
        if (!control<QRadioButton>(GalaxyButtonName(g))->isChecked())
            click(GalaxyButtonName(g));
        // All rows start from the isothermal example, and the fit keeps that profile. The expected
        // bound texts hold for it alone: the NFW fits of these galaxies leave no slider at its
        // end.
        click("Button3");
        const char* fitLabel = "FitQualityLabel";
        const char* boundLabel = "FitBoundLabel";
        // Evaluated anew at each call, so the expected χ² follows the sliders as the test moves
        // them.
        const auto quality = [&] { return TotalVelocityFit(form->State(), g); };
        click(fit);
        QCOMPARE(label(fitLabel), Shown(FitText(quality(), ",", parameters)));
        // Spells out the divisor, so the check does not rest on FitText alone, which also produced
        // the expected text above.
        QVERIFY(label(fitLabel).startsWith(QString("χ²/(N−%1) = ").arg(parameters)));
        QCOMPARE(label(boundLabel), bound);

        // By hand one step away it is a hand setting again; back at the fit, a fit again.
        auto* disk = control<QScrollBar>("ScrollBar1");
        // The step down needs room below the fitted position. At the minimum setValue would change
        // nothing, no signal would come and the label would keep its fit text.
        disk->setValue(disk->value() - 1);
        QCOMPARE(label(fitLabel), Shown(FitText(quality(), ",")));
        QVERIFY(label(boundLabel).isEmpty());
        disk->setValue(disk->value() + 1);
        QCOMPARE(label(fitLabel), Shown(FitText(quality(), ",", parameters)));
        // Another fit example is no fit of the user's.
        click("Button6");
        QVERIFY(label(fitLabel).startsWith("χ²/N = "));
        QVERIFY(label(boundLabel).isEmpty());
    }

    // MOND gets its own disk in one recompute: every slider and the profile stay, the MOND curve
    // is shown with its fit's statistics and disk, and the sliders go on moving the dark-matter
    // curve alone. Switched off, MOND forgets that disk and follows the sliders again.
    void mondFit()
    {
        const GalaxyProfile& g = Galaxy("NGC 2403");
        click(GalaxyButtonName(g));
        click("Button6");
        // Kept for two uses: to show that the fit moves no slider, and as the argument of
        // MondBestFit, which takes the halo positions over unchanged.
        const SliderPositions before = sliders();
        const int wipesBefore = wipes();
        click("MondFitButton");
        QCOMPARE(wipes() - wipesBefore, 1);
        QVERIFY(!form->PresetActive());
        // The fit switches the MOND curve on by itself; the test never ticked the box.
        QVERIFY(control<QCheckBox>("MondCheckBox")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButton5")->isChecked());
        QVERIFY(sliders() == before);
        const BestFitResult best = MondBestFit(g, before);
        QVERIFY(HasPen(form->Curves(), MondPen));
        QCOMPARE(static_cast<int>(strip()->Mond().size()), best.quality.points);
        const QString fitted = Shown(FitText(best.quality, ",", MondFitParameters));
        QCOMPARE(label("MondFitLabel"), fitted);
        // The fitted disk exists only in the result, not in the sliders, so a separate state is
        // built from it to get its texts. Only the first two, Σ0 and aD, belong to the disk.
        const ModelState own = StateAt(g, best.positions, HaloProfile::Nfw);
        const std::array<std::string, 4> texts = ParameterTexts(own, ",");
        QCOMPARE(QTextDocumentFragment::fromHtml(label("MondBoundLabel")).toPlainText(),
                 QString("eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc").arg(Shown(texts[0]), Shown(texts[1])));
        // The sliders still stand at the example, so the dark-matter curve keeps the plain N
        // although MOND was fitted.
        QVERIFY(label("FitQualityLabel").startsWith("χ²/N = "));

        auto* disk = control<QScrollBar>("ScrollBar2");
        // A copy, not a reference: the next recompute replaces the form's recording, and the old
        // operations are needed for the comparison below.
        const RecordingSurface drawn = form->Curves();
        disk->setValue(disk->value() + 20);
        QCOMPARE(label("MondFitLabel"), fitted);
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(TotalVelocityFit(form->State(), g), ",")));
        QVERIFY(form->Curves().ops() != drawn.ops());

        // Off and on again. The first click drops the fitted disk, so after the second the MOND
        // curve is computed from the sliders, its χ² is divided by N and the disk text is gone.
        click("MondCheckBox");
        click("MondCheckBox");
        QCOMPARE(label("MondFitLabel"), Shown(FitText(MondFit(form->State(), g), ",")));
        QVERIFY(label("MondBoundLabel").isEmpty());
        QCOMPARE(label("FitCaptionLabel"), QString("Gesamtkurve mit Dunkler Materie:"));

        // RadioButton3 switches to the mass curves, where a MOND fit is not offered; RadioButton1
        // returns to the velocities.
        click("RadioButton3");
        QVERIFY(!control("MondFitButton")->isEnabled());
        click("RadioButton1");
        QVERIFY(control("MondFitButton")->isEnabled());
    }

    // After both fits, in either order, the panel shows the dark-matter fit with its four free
    // parameters and MOND's with its two and its own disk, for the same galaxy and gas.
    void bothFitsSideBySide_data()
    {
        QTest::addColumn<QStringList>("fits");
        QTest::addColumn<bool>("gas");
        QTest::addRow("dark matter, then MOND") << QStringList{"BestFitButton", "MondFitButton"} << false;
        QTest::addRow("MOND, then dark matter") << QStringList{"MondFitButton", "BestFitButton"} << false;
        QTest::addRow("both with the gas") << QStringList{"MondFitButton", "BestFitButton"} << true;
    }

    void bothFitsSideBySide()
    {
        QFETCH(QStringList, fits);
        QFETCH(bool, gas);
        const GalaxyProfile& g = Galaxy("NGC 3198");
        click("Button6");
        // The gas is switched on ahead of the fits, so that both include it; the expected results
        // get the same component, or null without gas.
        if (gas)
            click("GasCheckBox");
        const GasComponent* gasComponent = gas ? ClassroomGas(g) : nullptr;
        clickAll(fits);
        const BestFitResult darkMatter = BestFit(g, HaloProfile::Nfw, gasComponent);
        // In the rows that fit MOND first, the window ran this fit with the sliders at the
        // example, while here they stand at the dark-matter fit. The texts agree only as long as
        // the MOND result does not depend on where the sliders stand.
        const BestFitResult mond = MondBestFit(g, sliders(), gasComponent);
        // Holds in either order only because the MOND fit leaves the sliders alone.
        QVERIFY(sliders() == darkMatter.positions);
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(darkMatter.quality, ",", BestFitParameters)));
        QCOMPARE(label("MondFitLabel"), Shown(FitText(mond.quality, ",", MondFitParameters)));
        QVERIFY(label("MondBoundLabel").contains("eigene Scheibe"));
        // Which model the sliders set.
        QCOMPARE(label("FitCaptionLabel"), QString("Dunkle Materie (die Regler):"));
        QVERIFY(HasPen(form->Curves(), MondPen));
        QVERIFY(HasPen(form->Curves(), {2, Black}));
    }

    // "Gas (HI)" adds the gas: its curve, the budget's third row, the χ²; the best fit takes it
    // along; off again, everything is as before and the fit no longer counts as one.
    void gas()
    {
        const GalaxyProfile& g = Galaxy("NGC 6503");
        click(GalaxyButtonName(g));
        clickAll({"Button3", "CheckBox1"});
        const QString shareWithout = control<QLineEdit>("Edit7")->text();
        // Copied before the gas is added, for the operation-by-operation comparison at the end.
        const RecordingSurface withoutGas = form->Curves();
        auto* gasBox = control<QCheckBox>("GasCheckBox");
        // The box is enabled only when the gas data could be read, so this test needs the SPARC
        // files.
        QVERIFY(gasBox->isEnabled() && !gasBox->isChecked());
        QVERIFY(!control("GasBar")->isVisible());

        int wipesBefore = wipes();
        click("GasCheckBox");
        QCOMPARE(wipes() - wipesBefore, 1);
        // Compares addresses, so ClassroomGas has to return the same object for a galaxy at each
        // call.
        QVERIFY(form->State().Gas == ClassroomGas(g));
        QVERIFY(HasPen(form->Curves(), Pen{1, Teal}));
        for (const char* name : {"GasLabel", "GasBar", "GasMassLabel", "GasShareEdit"})
            QVERIFY2(control(name)->isVisible(), name);
        // The state the window should now have, built from the preset plus the gas; the shares,
        // bar width, mass and χ² below are all computed from it.
        ModelState s = StateAt(g, Preset(g, HaloProfile::Isothermal), HaloProfile::Isothermal, ClassroomGas(g));
        const ShareTextPair shares = ShareTexts(s);
        QCOMPARE(control<QLineEdit>("GasShareEdit")->text(), Shown(shares.gas));
        QCOMPARE(control<QLineEdit>("Edit7")->text(), Shown(shares.disk));
        QCOMPARE(control("GasBar")->width(), BarWidths(s).gas);
        // Only the beginning is compared, so the label may go on after the mass.
        QVERIFY(label("GasMassLabel").startsWith(Shown(MassTexts(s, ",").gas)));
        QCOMPARE(label("FitQualityLabel"), Shown(FitText(TotalVelocityFit(s, g), ",")));

        click("BestFitButton");
        QVERIFY(sliders() == BestFit(g, HaloProfile::Isothermal, ClassroomGas(g)).positions);
        QVERIFY(label("FitQualityLabel").startsWith("χ²/(N−4) = "));

        wipesBefore = wipes();
        click("GasCheckBox");
        QCOMPARE(wipes() - wipesBefore, 1);
        QVERIFY(!form->State().Gas);
        QVERIFY(!control("GasBar")->isVisible());
        // The sliders still stand where the fit put them, but it was made with gas. Without it the
        // setting is no optimum, so the divisor goes back to N.
        QVERIFY(label("FitQualityLabel").startsWith("χ²/N = "));
        // The fit moved the sliders, so the example is loaded again; only then can the share and
        // the recording equal those from before the gas.
        clickAll({"Button3"});
        QCOMPARE(control<QLineEdit>("Edit7")->text(), shareWithout);
        QVERIFY(form->Curves().ops() == withoutGas.ops());
    }

    // Without its files the gas cannot be switched on, and the check box says why. Run by
    // itself with ROTATIONSKURVEN_SPARC_DIR naming a folder that does not exist.
    void gasWithoutItsFiles()
    {
        // Without a failure the catalogue was read and the disabled state cannot be tested, so the
        // test is skipped rather than failed.
        if (!SparcCatalogue().failure)
            QSKIP("the SPARC files are there");
        auto* gasBox = control<QCheckBox>("GasCheckBox");
        QVERIFY(!gasBox->isEnabled());
        QCOMPARE(gasBox->toolTip(), "Keine Gasdaten: \"" + qEnvironmentVariable("ROTATIONSKURVEN_SPARC_DIR") +
                                        "\": kann nicht gelesen werden");
        // A disabled check box ignores the click, so the state must stay without gas.
        click("GasCheckBox");
        QVERIFY(!form->State().Gas);
    }

    // INFO and Bilder hide the fit panel, so that no fit moves the sliders unseen; Daten
    // leaves the right-hand column and the panel in use.
    void screensCoverTheFitPanel_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("covered");
        QTest::addRow("INFO") << "Button5" << "Button9" << true;
        QTest::addRow("Bilder") << "Button7" << "Button8" << true;
        QTest::addRow("Daten") << "Button10" << "Button11" << false;
    }

    void screensCoverTheFitPanel()
    {
        QFETCH(QString, open);
        QFETCH(QString, back);
        QFETCH(bool, covered);
        auto* panel = control("FitPanel");
        click("Button3");
        click(open);
        QCOMPARE(panel->isVisible(), !covered);
        // A point just inside the button, in form coordinates. isVisible() stays true for a widget
        // that another one hides from view, so childAt() is asked as well which widget is on top
        // there.
        const QPoint button = control("BestFitButton")->mapTo(form.get(), QPoint(5, 5));
        // Both sides are bools: the button must be found when the panel is in use and must not be
        // found when it is covered.
        QCOMPARE(form->childAt(button) == control("BestFitButton"), !covered);
        if (covered) {
            // From one covering screen to the other, and from there to Daten.
            click(open == "Button5" ? "Button7" : "Button5");
            QVERIFY(!panel->isVisible());
            click("Button10");
            QVERIFY(panel->isVisible());
            // Opens the row's own screen again, so that the back button clicked below is the one
            // that belongs to it.
            click(open);
            QVERIFY(!panel->isVisible());
        }
        click(back);
        QVERIFY(panel->isVisible());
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
        // In mass mode the curve, its χ² text and its residuals go, although the box stays ticked.
        QVERIFY(!HasPen(form->Curves(), MondPen));
        QVERIFY(label("MondFitLabel").isEmpty());
        QVERIFY(strip()->Mond().empty());

        click("RadioButton1");
        QVERIFY(mond->isEnabled());
        // The curve returns without another click on the box, so its tick has survived the change
        // of mode.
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
        // The height of 300 is chosen clear of the markers at these columns, as the check for
        // "Messpunkt" below requires.
        QTest::mouseMove(plot, QPoint(column, 300));
        auto* readOutLabel = control<QLabel>("ReadOutLabel");
        QVERIFY(readOutLabel->isVisible());
        QVERIFY(plot->geometry().contains(readOutLabel->geometry()));

        const QString text = readOutText();
        // One column is 0.05 kpc: column 200 reads 10,00 kpc and column 437 reads 21,85 kpc.
        const long double radius = 0.05L * column;
        QVERIFY2(text.startsWith("r = " + Shown(FormatFixed(radius, 7, 2, ",")) + " kpc"), qPrintable(text));
        const bool mass = control<QRadioButton>("RadioButton3")->isChecked();
        // Samples the curves from the form's state with the same mode and check boxes, which gives
        // the values the read-out should show.
        const std::vector<CurveSamples> samples = SampleCurves(
            form->State(), mass ? CurveMode::Mass : CurveMode::Velocity,
            control<QCheckBox>("CheckBox1")->isChecked(), control<QCheckBox>("MondCheckBox")->isChecked());
        // With no curves the loop below would check nothing and pass.
        QVERIFY(!samples.empty());
        for (const CurveSamples& curve : samples) {
            // The samples begin at column first, not at 0, so the index is the distance from
            // there. A column outside the curve makes at() throw instead of reading a stray value.
            const long double value = curve.values.at(static_cast<std::size_t>(column - curve.first));
            // Masses are divided down to billions of solar masses, velocities from m/s to km/s:
            // 150000 m/s becomes 150,0 km/s.
            const QString shown = mass ? Shown(FormatFixed(value / constants::BillionSolarMasses, 7, 1, ",")) +
                                             " Mrd. Sonnenmassen"
                                       : Shown(FormatFixed(value / 1000, 7, 1, ",")) + " km/s";
            // Compared with values rather than with true: after "Löschen" the state still yields
            // samples, but the read-out must not show them.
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
        // Eight pixels are too far, while the row above, 3 pixels off both ways and so about 4.2
        // from the centre, still hits.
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
        if (!control<QRadioButton>(GalaxyButtonName(g))->isChecked())
            click(GalaxyButtonName(g));
        click("Button3");
        const ObservedPoint& p = ObservedPoints(g)[static_cast<std::size_t>(point)];
        // Converts the point's stored column and row to pixels of the plot, the coordinates the
        // mouse position is given in.
        const QPoint marker(ChartGeometry::PlotColumn(p.column), ChartGeometry::PlotRowOf(p.row));
        QTest::mouseMove(control("PaintBox1"), marker + offset);

        QString expected = "Messpunkt bei " + Shown(FormatFixed(p.radius, 7, 2, ",")) + " kpc: " +
                           Shown(FormatFixed(p.velocity, 7, 1, ","));
        // A point without an error bar must be shown without "±", and dereferencing its empty
        // error would be undefined.
        if (p.error)
            expected += " ± " + Shown(FormatFixed(*p.error, 7, 1, ","));
        expected += " km/s";
        QCOMPARE(readOutText().contains(expected), hit);
        // Stricter than the line above for a miss: no other marker may be reported either.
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
        // Emptied first, so that an image from an earlier row cannot pass for the new one.
        clipboard->clear();
        if (shortcut) {
            QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        } else {
            auto* plot = control("PaintBox1");
            // Under this policy Qt builds the context menu from the widget's own actions, so the
            // entry can be found and triggered without opening a menu.
            QCOMPARE(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction* entry = nullptr;
            for (QAction* action : plot->actions()) {
                if (action->text() == "Diagramm kopieren")
                    entry = action;
            }
            QVERIFY(entry);
            entry->trigger();
        }
        // Images in different formats do not compare equal even if they look the same, so the copy
        // is brought to RGB32 first.
        const QImage copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(700, 520));
        // Compared pixel by pixel with the bare chart plus the form's recorded curves.
        QCOMPARE(copied, ChartWithCurves(DrawVelocityChart(Galaxy("NGC 3198")), form->Curves()));
        // The curves are in it: the chart without them differs.
        QVERIFY(copied != DrawVelocityChart(Galaxy("NGC 3198")).convertToFormat(QImage::Format_RGB32));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(FitWindowTest)
#include "fit_window_test.moc"
