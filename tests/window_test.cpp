// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the main window through its controls, offscreen, and reads back what it shows.
#include "ChartPicture.h"
#include "FocusMark.h"
#include "FormFixture.h"
#include "NumberFormat.h"

#include <QtTest>
#include <QtWidgets>

#include <clocale>
#include <memory>
#include <string>

namespace {

using Rows = QList<int>;
// The tables of expected rows list one row for each of these columns, in this order. A change here
// means a change in all of them, and in the pixel test that takes its points from this list.
const QList<int> Columns{1, 10, 50, 100, 200, 300, 400, 500, 600, 626};

// The curves recorded since the last wipe, split at every pen change.
struct DrawnCurve {
    Pen pen;
    QMap<int, int> rowAt;  // column -> row
};

// Each SetPen opens a curve and each LineTo adds a point to the newest one, so a SetPen has to
// come before the first LineTo. Other operations are passed over. SetPen, LineTo(1, 460),
// LineTo(10, 375) gives one curve with the rows 460 and 375 at the columns 1 and 10.
QList<DrawnCurve> DrawnCurves(const RecordingSurface& surface)
{
    QList<DrawnCurve> curves;
    for (const PlotOp& op : surface.ops()) {
        if (op.kind == PlotOp::Kind::SetPen)
            curves.append({op.pen, {}});
        else if (op.kind == PlotOp::Kind::LineTo)
            curves.last().rowAt[op.x] = op.y;
    }
    return curves;
}

// A column without a recorded point yields -9999, which no drawn row in the tables has. The halo's
// mass curve of NGC 3198 expects just that at column 1.
Rows RowsAtColumns(const DrawnCurve& curve)
{
    Rows rows;
    for (int i : Columns)
        rows << curve.rowAt.value(i, -9999);
    return rows;
}

// The C library's locale for all categories while it lives, as a window under that locale
// has it.
class CLocale {
public:
    // Called with null, setlocale only reports the current locale. The name is copied into a
    // string at once, because the next call to setlocale may overwrite the text behind the
    // returned pointer.
    explicit CLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr))
    {
        // Null means that the system lacks the locale; the old one then stays in force, and the
        // caller has to ask installed() before relying on the new one.
        installed_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restoring in the destructor also covers the early returns that QVERIFY, QCOMPARE and QSKIP
    // make out of a test.
    ~CLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    // A copy would restore the locale a second time, at the wrong moment.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    bool installed() const { return installed_; }

private:
    std::string saved_;
    bool installed_ = false;
};

}  // namespace

// QObject comes first among the bases, as moc requires. Every test, and every row of a data-driven
// one, gets a newly opened form from init(), so counts of wipes start at 0 and no test depends on
// the one before.
class WindowTest : public QObject, FormFixture {
    Q_OBJECT

private:
    QString text(const QString& edit) const { return control<QLineEdit>(edit)->text(); }
    // Brought to the same pixel format as chart() below, because images are compared as wholes and
    // a different format could make equal pictures unequal.
    QImage shownChart() const
    {
        return control<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Image2 .. Image5, the galaxies' velocity charts in the catalogue's order, or Image6.
    static QImage chart(int number)
    {
        // The numbers 2 to 5 map to the catalogue's indices 0 to 3, so chart(5) is the fourth
        // galaxy. Apart from MassChart no other number is allowed.
        const QImage picture = number == MassChart ? DrawMassChart()
                                                   : DrawVelocityChart(Galaxies()[static_cast<std::size_t>(number - 2)]);
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    static constexpr int MassChart = 6;

    // The number texts after NGC 3198's isothermal example.
    QStringList isothermalExampleTexts()
    {
        // The example is clicked anew on each call, so that the texts are written in the locale
        // now set. Callers compare two such lists, ten texts each, taken under different locales.
        click("Button3");
        QStringList texts;
        for (int k = 1; k <= 8; ++k)
            texts << text(QString("Edit%1").arg(k));
        // The disk's stated thickness is a number too.
        return texts << control<QLabel>("FitQualityLabel")->text() << control<QLabel>("Label1")->text();
    }

private slots:
    void initTestCase() { UseGermanNumbers(); }
    void init() { QVERIFY(OpenForm()); }

    void cleanup() { form.reset(); }

    // The galaxy buttons' tips give each distance with the locale's decimal mark, from the
    // start and after the locale changes.
    void galaxyTipsGiveTheDistance()
    {
        // Answers for all galaxies at once with true or false instead of checking inside, so that
        // the same question can be polled after the change of locale.
        const auto tipsName = [this](const std::string& separator) {
            for (const GalaxyProfile& galaxy : Galaxies()) {
                const QString distance = QString::fromStdString(FormatFixed(galaxy.distance, 3, 2, separator));
                if (!control(GalaxyButtonName(galaxy))->toolTip().contains(distance + QStringLiteral(" Mpc")))
                    return false;
            }
            return true;
        };
        QVERIFY(tipsName(","));
        form->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Polled because the tips may follow the new locale only after some events have been
        // handled.
        QTRY_VERIFY(tipsName("."));
    }

    // The layout puts the plot surface where the chart geometry has it, over the picture.
    void plotGeometryMatchesTheChartGeometry()
    {
        const QRect image = control("Image1")->geometry();
        QCOMPARE(image.size(), QSize(ChartGeometry::PictureWidth, ChartGeometry::PictureHeight));
        QCOMPARE(control("PaintBox1")->geometry(),
                 QRect(image.topLeft() + QPoint(ChartGeometry::PlotLeft, ChartGeometry::PlotTop),
                       QSize(ChartGeometry::PlotWidth, ChartGeometry::PlotHeight)));
        // geometry() is relative to the parent, so the comparison above has a meaning only if both
        // widgets share one.
        QCOMPARE(control("PaintBox1")->parentWidget(), control("Image1")->parentWidget());
    }

    void startUp()
    {
        // A form that was constructed but not opened has no chart picture yet, whereas the opened
        // one shows the first galaxy's.
        TForm1 fresh;
        QVERIFY(fresh.findChild<QLabel*>("Image1")->pixmap().isNull());

        QCOMPARE(shownChart(), chart(2));
        QCOMPARE(QApplication::focusWidget(), control("Button1"));
        QCOMPARE(form->windowTitle(), QString("Die Rotationskurve der Galaxie NGC3198"));
        const QList<int> positions{control<QScrollBar>("ScrollBar1")->value(),
                                   control<QScrollBar>("ScrollBar2")->value(),
                                   control<QScrollBar>("ScrollBar3")->value(),
                                   control<QScrollBar>("ScrollBar4")->value()};
        // The third slider's -1000 stands for a halo density of zero, so the window opens without
        // a halo.
        QCOMPARE(positions, (QList<int>{120, 34, -1000, -245}));
        for (int k = 1; k <= 8; ++k)
            QVERIFY2(text(QString("Edit%1").arg(k)).isEmpty(), qPrintable(QString::number(k)));
        // Both bars are 5 wide as long as nothing has been computed. A computed halo mass of zero
        // gives 1 instead, as the Start rows of the presets show.
        QCOMPARE(control("Shape1")->width(), 5);
        QCOMPARE(control("Shape2")->width(), 5);
        // Opening the window computes nothing: no wipe, no recorded curve and no number text until
        // a control is used.
        QCOMPARE(wipes(), 0);
        QVERIFY(form->Curves().ops().empty());
        for (const char* panel : {"Panel7", "Panel8", "Panel9", "NoticeLabel"})
            QVERIFY2(!control(panel)->isVisible(), panel);
    }

    void presets_data()
    {
        QTest::addColumn<QString>("galaxy");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");  // Edit1 .. Edit8
        QTest::addColumn<int>("haloBar");
        QTest::addColumn<int>("diskBar");
        // The last three texts arrive in the order Edit8, Edit6, Edit7 and are put in order here.
        // For "Start 3198" the arguments "0,0", "0 %", "100 %" become "0 %" in Edit6, "100 %" in
        // Edit7 and "0,0" in Edit8. The list is passed by value, so appending to it is local.
        const auto row = [](const char* name, const char* galaxy, const char* button,
                            QStringList edits1to5, const char* e8, const char* e6, const char* e7,
                            int shape1, int shape2) {
            QTest::addRow("%s", name) << QString(galaxy) << QString(button)
                                      << (edits1to5 << e6 << e7 << e8) << shape1 << shape2;
        };
        row("Start 3198", "RadioButton6", "Button1", {"1,38", "2,63", "0,00E+00", "6,41", "28,7"}, "0,0", "0 %", "100 %", 1, 35);
        row("Start 6503", "RadioButton7", "Button1", {"1,60", "1,49", "0,00E+00", "4,02", "10,6"}, "0,0", "0 %", "100 %", 1, 14);
        row("Start 2403", "RadioButton8", "Button1", {"1,04", "2,05", "0,00E+00", "3,22", "13,1"}, "0,0", "0 %", "100 %", 1, 17);
        row("Start 2903", "RadioButton9", "Button1", {"4,30", "1,75", "0,00E+00", "3,35", "39,6"}, "0,0", "0 %", "100 %", 1, 48);
        // The shares follow from the masses in Edit5 and Edit8: 126,0 for the halo and 28,7 for
        // the disk make 154,7 together, of which the halo has 81 % and the disk 19 %.
        row("isothermal 3198", "RadioButton6", "Button3", {"1,38", "2,63", "7,75E-22", "6,41", "28,7"}, "126,0", "81 %", "19 %", 151, 35);
        row("isothermal 6503", "RadioButton7", "Button3", {"1,60", "1,49", "1,14E-21", "4,02", "10,6"}, "56,1", "84 %", "16 %", 68, 14);
        row("isothermal 2403", "RadioButton8", "Button3", {"1,04", "2,05", "2,13E-21", "3,22", "13,1"}, "63,4", "83 %", "17 %", 77, 17);
        row("isothermal 2903", "RadioButton9", "Button3", {"4,30", "1,75", "3,50E-21", "3,35", "39,6"}, "140,0", "78 %", "22 %", 168, 48);
        row("NFW 3198", "RadioButton6", "Button6", {"1,15", "2,66", "1,72E-22", "25,97", "24,5"}, "129,0", "84 %", "16 %", 155, 30);
        row("NFW 6503", "RadioButton7", "Button6", {"1,30", "1,30", "5,60E-22", "11,15", "6,6"}, "61,3", "90 %", "10 %", 74, 9);
        row("NFW 2403", "RadioButton8", "Button6", {"0,84", "2,28", "2,26E-22", "20,10", "13,1"}, "65,4", "83 %", "17 %", 79, 17);
        row("NFW 2903", "RadioButton9", "Button6", {"4,30", "1,64", "6,65E-22", "15,26", "34,7"}, "146,0", "81 %", "19 %", 176, 42);
    }

    void presets()
    {
        QFETCH(QString, galaxy);
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
        QFETCH(int, haloBar);
        QFETCH(int, diskBar);
        // NGC 3198 is the galaxy at the start. The other galaxies are chosen first, since a choice
        // of galaxy applies the Start preset and would undo an example clicked before it.
        if (!control<QRadioButton>(galaxy)->isChecked())
            click(galaxy);
        click(button);
        QStringList shown;
        for (int k = 1; k <= 8; ++k)
            shown << text(QString("Edit%1").arg(k));
        QCOMPARE(shown, texts);
        QCOMPARE(control("Shape1")->width(), haloBar);
        QCOMPARE(control("Shape2")->width(), diskBar);
    }

    void curveRows_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("curve");  // index in drawing order
        QTest::addColumn<Rows>("rows");
        // CheckBox1 has the two components drawn as well, so three curves are recorded: disk, halo
        // and total, with the indices 0, 1 and 2 used below.
        const QStringList iso3198{"CheckBox1", "Button3"};
        // The galaxy stands first in the list, because choosing it sets the Start preset and goes
        // back to velocity curves.
        const QStringList nfw2903{"RadioButton9", "CheckBox1", "Button6"};
        QTest::addRow("3198 velocity disk") << iso3198 << 0 << Rows{460, 376, 208, 155, 187, 240, 277, 301, 318, 322};
        QTest::addRow("3198 velocity halo") << iso3198 << 1 << Rows{472, 457, 392, 327, 247, 205, 181, 165, 154, 152};
        QTest::addRow("3198 velocity total") << iso3198 << 2 << Rows{460, 375, 195, 122, 108, 118, 121, 120, 118, 118};
        // RadioButton3 changes to the mass curves and comes after the preset, whose values it
        // keeps.
        QTest::addRow("3198 mass disk") << (iso3198 + QStringList{"RadioButton3"}) << 0 << Rows{474, 473, 457, 435, 413, 407, 406, 406, 406, 406};
        QTest::addRow("3198 mass halo") << (iso3198 + QStringList{"RadioButton3"}) << 1 << Rows{-9999, 474, 472, 463, 424, 368, 307, 242, 175, 158};
        QTest::addRow("3198 mass total") << (iso3198 + QStringList{"RadioButton3"}) << 2 << Rows{474, 473, 456, 425, 363, 302, 239, 174, 107, 90};
        QTest::addRow("2903 velocity disk") << nfw2903 << 0 << Rows{450, 320, 129, 131, 223, 277, 306, 325, 339, 342};
        QTest::addRow("2903 velocity halo") << nfw2903 << 1 << Rows{447, 390, 301, 250, 202, 181, 170, 165, 163, 163};
        QTest::addRow("2903 velocity total") << nfw2903 << 2 << Rows{438, 299, 88, 64, 104, 121, 127, 131, 135, 136};
        // Rows above the plot are recorded as they are and not cut at its upper edge, hence -51
        // and -70 at the last two columns.
        QTest::addRow("2903 mass total") << (nfw2903 + QStringList{"RadioButton3"}) << 2 << Rows{474, 470, 425, 369, 280, 195, 110, 28, -51, -70};
    }

    void curveRows()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, curve);
        QFETCH(Rows, rows);
        clickAll(clicks);
        const QList<DrawnCurve> curves = DrawnCurves(form->Curves());
        // Checked before the index is used, so a missing curve fails here and not as an access
        // beyond the list.
        QCOMPARE(curves.size(), 3);
        QCOMPARE(RowsAtColumns(curves[curve]), rows);
    }

    // Recomputes counted as wipes of the plot surface, one per DrawCurves.
    void recomputeCounts_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("recomputes");
        QTest::addRow("isothermal example") << QStringList{} << "Button3" << 1;
        // All four sliders move and the halo's profile changes, yet there is one wipe: while a
        // preset is being applied, the single changes do not recompute on their own.
        QTest::addRow("NFW example after Start") << QStringList{"Button1"} << "Button6" << 1;
        // Three sliders move (ScrollBar3 stays at -1000), then Start's own recompute.
        QTest::addRow("galaxy at start") << QStringList{} << "RadioButton7" << 4;
        // Velocity curves (1), isothermal halo (1), four sliders move (4), Start (1).
        QTest::addRow("galaxy in mass mode after NFW example")
            << QStringList{"Button6", "RadioButton3"} << "RadioButton7" << 7;
        // Isothermal halo (1), four sliders move (4), Start (1).
        QTest::addRow("Start after NFW example") << QStringList{"Button6"} << "Button1" << 6;
        // No slider has to move this time, which leaves Start's own recompute.
        QTest::addRow("Start again") << QStringList{"Button1"} << "Button1" << 1;
        // Clicking a button that is already checked must not set off a new computation.
        QTest::addRow("checked galaxy again") << QStringList{"Button3"} << "RadioButton6" << 0;
        QTest::addRow("checked curve kind again") << QStringList{"Button3"} << "RadioButton1" << 0;
    }

    void recomputeCounts()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(int, recomputes);
        clickAll(before);
        // The clicks that prepare the state wipe the surface too, so the test counts the
        // difference.
        const int wipesBefore = wipes();
        click(action);
        QCOMPARE(wipes() - wipesBefore, recomputes);
        // The mark that a preset is being applied has to be gone afterwards, or later slider moves
        // would be taken for part of it.
        QVERIFY(!form->PresetActive());
    }

    void startAfterNfwExampleShowsTheDiskAlone()
    {
        // Start also has to bring back the isothermal profile, not merely set the sliders.
        clickAll({"Button6", "Button1"});
        QVERIFY(control<QRadioButton>("RadioButton4")->isChecked());
        QCOMPARE(form->State().Halo, HaloProfile::Isothermal);
        QCOMPARE(text("Edit3"), QString("0,00E+00"));
        const QList<DrawnCurve> curves = DrawnCurves(form->Curves());
        // With CheckBox1 off the total is the single curve drawn, in black and two pixels wide.
        QCOMPARE(curves.size(), 1);
        QCOMPARE(curves[0].pen, (Pen{2, Black}));
        // Without a halo the total curve is the disk curve of the isothermal example.
        QCOMPARE(RowsAtColumns(curves[0]), (Rows{460, 376, 208, 155, 187, 240, 277, 301, 318, 322}));
    }

    void galaxyChosenInMassMode()
    {
        clickAll({"Button3", "RadioButton3"});
        QCOMPARE(shownChart(), chart(MassChart));
        // The choice to show components applies to velocity curves and is locked while masses are
        // shown.
        QVERIFY(!control("CheckBox1")->isEnabled());

        // A new galaxy undoes the mass mode and applies Start: velocity curves, isothermal
        // profile, the galaxy's own chart and scale, and no halo.
        click("RadioButton9");
        QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(control<QRadioButton>("RadioButton4")->isChecked());
        QVERIFY(control("CheckBox1")->isEnabled());
        QCOMPARE(shownChart(), chart(5));
        QCOMPARE(form->VelocityScale(), 0.001904);
        QCOMPARE(control<QLabel>("Label9")->text(), QString("Dunkle Materie (bis 24 kpc)"));
        QCOMPARE(text("Edit1"), QString("4,30"));
        QCOMPARE(text("Edit3"), QString("0,00E+00"));
        QCOMPARE(DrawnCurves(form->Curves()).size(), 1);
    }

    void checkedGalaxyChosenAgainChangesNothing()
    {
        click("Button3");
        // A copy, since the recording would change with any new drawing.
        const std::vector<PlotOp> ops = form->Curves().ops();
        click("RadioButton6");
        // The density of the example is still there. Had the click applied Start, the field would
        // read 0,00E+00.
        QCOMPARE(text("Edit3"), QString("7,75E-22"));
        QVERIFY(form->Curves().ops() == ops);
    }

    void haloDensityAtMinimumRemovesTheHalo()
    {
        clickAll({"CheckBox1", "Button3"});
        control<QScrollBar>("ScrollBar3")->setValue(-1000);
        QCOMPARE(text("Edit3"), QString("0,00E+00"));
        QCOMPARE(text("Edit6"), QString("0 %"));
        QCOMPARE(text("Edit7"), QString("100 %"));
        // Index 1 is the halo between disk and total. It is still drawn with its own pen, flat
        // along row 474, the row of zero velocity.
        const DrawnCurve halo = DrawnCurves(form->Curves()).at(1);
        QCOMPARE(halo.pen, (Pen{1, Blue}));
        // An empty curve would let the loop below pass without checking anything.
        QVERIFY(!halo.rowAt.isEmpty());
        for (int row : halo.rowAt)
            QCOMPARE(row, 474);
    }

    // Changing the profile by hand takes over the sliders' values, unlike the presets: density and
    // scale length stay as the NFW example set them, and just the mass that follows from them is
    // new.
    void isothermalAfterNfwKeepsTheHaloSliders()
    {
        click("Button6");
        const QString nfwHaloMass = text("Edit8");
        const int wipesBefore = wipes();
        click("RadioButton4");
        // One recompute is enough, because no slider moves.
        QCOMPARE(wipes() - wipesBefore, 1);
        QCOMPARE(form->State().Halo, HaloProfile::Isothermal);
        QCOMPARE(text("Edit3"), QString("1,72E-22"));
        QCOMPARE(text("Edit4"), QString("25,97"));
        QVERIFY(text("Edit8") != nfwHaloMass);
    }

    void clearThenCheckBoxRedrawsEverything()
    {
        click("Button3");
        click("Button4");
        // Clearing empties the recording and sets the bars back to their width at the start, while
        // the number texts keep the last result.
        QVERIFY(form->Curves().ops().empty());
        QCOMPARE(control("Shape1")->width(), 5);
        QCOMPARE(control("Shape2")->width(), 5);
        QCOMPARE(text("Edit5"), QString("28,7"));
        QCOMPARE(text("Edit6"), QString("81 %"));

        // Any redraw brings back the bars along with the curves; 151 and 35 are the widths the
        // example had before clearing.
        click("CheckBox1");
        QCOMPARE(DrawnCurves(form->Curves()).size(), 3);
        QCOMPARE(control("Shape1")->width(), 151);
        QCOMPARE(control("Shape2")->width(), 35);
    }

    void sliderSteps_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("pageStep");
        QTest::addRow("ScrollBar1") << "ScrollBar1" << 10;
        QTest::addRow("ScrollBar2") << "ScrollBar2" << 10;
        // The density slider pages in steps of 5, where the others use 10.
        QTest::addRow("ScrollBar3") << "ScrollBar3" << 5;
        QTest::addRow("ScrollBar4") << "ScrollBar4" << 10;
    }

    void sliderSteps()
    {
        QFETCH(QString, slider);
        QFETCH(int, pageStep);
        auto* bar = control<QScrollBar>(slider);
        const int start = bar->value();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), start + 1);
        // wipes() counts from the opening of the form, so 1 here and 2 below mean one recompute
        // for each movement, whether by a single step or by a page.
        QCOMPARE(wipes(), 1);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar->value(), start + 1 + pageStep);
        QCOMPARE(wipes(), 2);
    }

    // Positions the model cannot compute: a notice, no curve of the broken part, and the
    // next valid position recomputes normally.
    void positionsOutsideTheModel_data()
    {
        QTest::addColumn<QString>("haloModel");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("notice");
        QTest::addRow("aD = 0") << "RadioButton4" << "ScrollBar2" << -200 << "Skalenlänge der Scheibe";
        QTest::addRow("aD < 0") << "RadioButton4" << "ScrollBar2" << -240 << "Skalenlänge der Scheibe";
        QTest::addRow("aH = 0") << "RadioButton4" << "ScrollBar4" << -500 << "Skalenlänge des Halos darf nicht 0";
        QTest::addRow("aH < 0, NFW") << "RadioButton5" << "ScrollBar4" << -600 << "NFW-Profil";
        // One step above the -200 that gives aD = 0. This is the nearest valid position and has to
        // compute without a notice.
        QTest::addRow("aD = 11 pc") << "RadioButton4" << "ScrollBar2" << -199 << "";
    }

    void positionsOutsideTheModel()
    {
        QFETCH(QString, haloModel);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, notice);
        // With the components switched on, a valid state has three curves. A missing one therefore
        // shows that the broken part was left out.
        clickAll({"Button3", "CheckBox1"});
        click(haloModel);
        auto* bar = control<QScrollBar>(slider);
        // Read after the profile is chosen and before the slider moves, to have a valid position
        // to go back to.
        const int valid = bar->value();
        auto* label = control<QLabel>("NoticeLabel");

        bar->setValue(position);
        QCOMPARE(label->isVisible(), !notice.isEmpty());
        QVERIFY(label->text().contains(notice));
        if (!notice.isEmpty()) {
            // At least one of disk, halo and total cannot be drawn; the others may remain.
            QVERIFY(DrawnCurves(form->Curves()).size() < 3);
            // Over the top of the plot, clear of every other control.
            QVERIFY(control("PaintBox1")->geometry().contains(label->geometry()));
        }

        bar->setValue(valid);
        QVERIFY(!label->isVisible());
        QCOMPARE(DrawnCurves(form->Curves()).size(), 3);
        // U+2013 is an en dash. Once the position is valid again, the halo's share must hold a
        // number without it.
        QVERIFY(!text("Edit6").contains(QChar(0x2013)));
    }

    // The widest texts of the presets and large masses, each shown whole in its box.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("positions");  // ScrollBar1 .. 4, or empty
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("expected");
        QTest::addRow("disk share") << QStringList{"Button1"} << QList<int>{} << "Edit7" << "100 %";
        // The first slider at 1 leaves hardly any disk, and the other two at 2500 make a large
        // halo, so its share is rounded up to 100 %.
        QTest::addRow("halo share") << QStringList{"Button1"} << QList<int>{1, 34, 2500, 2500} << "Edit6" << "100 %";
        QTest::addRow("halo mass") << QStringList{"Button3"} << QList<int>{} << "Edit8" << "126,0";
        // Masses in the thousands are written with a short exponent: 1,05E3 stands for 1050.
        QTest::addRow("large disk") << QStringList{} << QList<int>{450, 600, -1000, -245} << "Edit5" << "1,05E3";
        QTest::addRow("large halo") << QStringList{} << QList<int>{120, 34, 2500, 2500} << "Edit8" << "3,95E3";
        QTest::addRow("halo density") << QStringList{"Button3"} << QList<int>{} << "Edit3" << "7,75E-22";
        QTest::addRow("no halo") << QStringList{"Button1"} << QList<int>{} << "Edit3" << "0,00E+00";
        QTest::addRow("halo scale") << QStringList{"Button6"} << QList<int>{} << "Edit4" << "25,97";
    }

    void textsFitTheirBoxes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, positions);
        QFETCH(QString, edit);
        QFETCH(QString, expected);
        // Clicks come before the slider positions, because a preset would overwrite them.
        clickAll(clicks);
        for (int k = 0; k < positions.size(); ++k)
            control<QScrollBar>(QString("ScrollBar%1").arg(k + 1))->setValue(positions[k]);
        auto* box = control<QLineEdit>(edit);
        QCOMPARE(box->text(), expected);
        // Painting scrolls a text that does not fit so that its end shows; then the start of
        // the text lies left of the visible contents.
        box->grab();
        // Moved after the painting and without another one in between: the scroll offset is still
        // that of the full paint, so the caret's rectangle tells where the text begins on the
        // screen.
        box->setCursorPosition(0);
        const QRect start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(start.center().x() >= box->contentsRect().left(), qPrintable(expected));
    }

    // heightForWidth gives the height that the wrapped text needs at the label's present width,
    // which must not exceed the height the layout gave it.
    void wrappedLabelsFit()
    {
        for (const char* name : {"Label9", "Label12"}) {
            auto* label = control<QLabel>(name);
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }
        // Label9 names a radius that depends on the galaxy, such as "bis 24 kpc", so its length is
        // tried for all four galaxies, RadioButton6 to RadioButton9.
        for (int k = 0; k < 4; ++k) {
            click(QString("RadioButton%1").arg(6 + k));
            auto* label = control<QLabel>("Label9");
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        }
    }

    void decimalSeparatorFollowsTheLocale()
    {
        click("Button1");
        QCOMPARE(text("Edit1"), QString("1,38"));
        form->setLocale(QLocale::c());
        // The numbers are written when something is computed, so Start is pressed again to see
        // them with the new separator.
        click("Button1");
        QCOMPARE(text("Edit1"), QString("1.38"));
        QCOMPARE(text("Edit5"), QString("28.7"));
    }

    // Every number keeps its digits whatever the C library's locale says; only the separator
    // changes, to the one of the window's locale.
    void numbersInLocales_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("separator");
        // U+066B is the Arabic decimal separator, a character outside ASCII that takes two bytes
        // in UTF-8, so code that expects a single byte would show here.
        QTest::addRow("ps_AF") << "ps_AF" << "\u066B";
        QTest::addRow("ar_EG") << "ar_EG" << "\u066B";
        QTest::addRow("de_CH") << "de_CH" << ".";
        QTest::addRow("fr_FR") << "fr_FR" << ",";
        QTest::addRow("tr_TR") << "tr_TR" << ",";
    }

    void numbersInLocales()
    {
        QFETCH(QString, name);
        QFETCH(QString, separator);
        // The German texts are taken first and serve as the model for the digits.
        const QStringList german = isothermalExampleTexts();
        const QByteArray cName = (name + ".UTF-8").toLatin1();
        // Has to live to the end of the test, since its destructor puts the old locale back.
        const CLocale cLocale(cName.constData());
        if (!cLocale.installed())
            QSKIP(qPrintable(name + " is not installed (Debian: locales-all)"));
        // The C library's locale and the window's are separate settings. Both are changed, so that
        // a number formatted by way of the wrong one would show.
        form->setLocale(QLocale(name));
        QStringList expected = german;
        // Replaces every comma, not just those in numbers: "1,38" becomes "1.38" for de_CH. The
        // two label texts in the list must therefore have no comma besides the decimal one.
        expected.replaceInStrings(",", separator);
        QCOMPARE(isothermalExampleTexts(), expected);
    }

    void numbersInEveryInstalledLocale()
    {
        const QStringList german = isothermalExampleTexts();
        QProcess list;
        list.start("locale", {"-a"});
        // Also false when the command could not be started.
        QVERIFY(list.waitForFinished());
        const QStringList names = QString::fromLatin1(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (names.size() < 100)
            QSKIP("fewer than 100 locales installed (Debian: locales-all)");
        for (const QString& name : names) {
            const QByteArray cName = name.toLatin1();
            // Created anew in each pass and destroyed at its end, so the original locale is back
            // before the next name is tried.
            const CLocale cLocale(cName.constData());
            QVERIFY2(cLocale.installed(), cName.constData());
            const QLocale locale(name);
            form->setLocale(locale);
            QStringList expected = german;
            // The expected separator comes from the same QLocale that the window was given, so no
            // table of locales is needed here.
            expected.replaceInStrings(",", locale.decimalPoint());
            QCOMPARE(isothermalExampleTexts(), expected);
        }
    }

    void infoScreens_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("visible");  // the panel shown, or empty
        QTest::addColumn<QString>("focus");    // the focused control, or empty if not prescribed
        QTest::addColumn<int>("recomputes");
        QTest::addRow("INFO") << QStringList{"Button5"} << "Panel8" << "Button9" << 0;
        QTest::addRow("Bilder") << QStringList{"Button7"} << "Panel7" << "Button8" << 0;
        QTest::addRow("Daten") << QStringList{"Button10"} << "Panel9" << "Button11" << 0;
        QTest::addRow("INFO back") << QStringList{"Button5", "Button9"} << "" << "" << 0;
        // Closing Bilder differs from closing the other two screens: it recomputes once and puts
        // the focus on Start.
        QTest::addRow("Bilder back") << QStringList{"Button7", "Button8"} << "" << "Button1" << 1;
        QTest::addRow("Daten back") << QStringList{"Button10", "Button11"} << "" << "" << 0;
        // Opening a second screen closes the first, so at most one of the three panels is visible.
        QTest::addRow("Daten, then INFO") << QStringList{"Button10", "Button5"} << "Panel8" << "Button9" << 0;
        QTest::addRow("Daten, then Bilder") << QStringList{"Button10", "Button7"} << "Panel7" << "Button8" << 0;
        QTest::addRow("INFO, then Daten") << QStringList{"Button5", "Button10"} << "Panel9" << "Button11" << 0;
    }

    void infoScreens()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, visible);
        QFETCH(QString, focus);
        QFETCH(int, recomputes);
        clickAll(clicks);
        // Checks the closed panels as well as the open one, so a panel left open behind another is
        // found.
        for (const char* panel : {"Panel7", "Panel8", "Panel9"})
            QCOMPARE(control(panel)->isVisible(), visible == panel);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), control(focus));
        QCOMPARE(wipes(), recomputes);
    }

    // Tab reaches what can be seen: on an information screen its own controls and those it
    // leaves uncovered, so no key can move a slider or press "Ende" behind it; closed again,
    // everything is reachable as before.
    void tabSkipsCoveredControls_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("back");
        QTest::addRow("INFO") << "Button5" << "Panel8" << "Button9";
        QTest::addRow("Bilder") << "Button7" << "Panel7" << "Button8";
        QTest::addRow("Daten") << "Button10" << "Panel9" << "Button11";
    }

    void tabSkipsCoveredControls()
    {
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, back);
        // Collects what has the focus after each press of Tab. Sixty presses are more than twice
        // the 28 controls of the main window listed further down, so the chain is run through
        // completely from any starting point.
        const auto tabbedTo = [this] {
            QSet<QWidget*> reached;
            for (int k = 0; k < 60; ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached.insert(QApplication::focusWidget());
            }
            return reached;
        };
        click(open);
        const QWidget* screen = control(panel);
        const QRect area = screen->geometry();
        const QSet<QWidget*> reached = tabbedTo();
        QVERIFY(reached.contains(control(back)));
        for (const QWidget* widget : reached) {
            const QRect at(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
            // Fully covered is what counts: a control that sticks out from under the panel may be
            // reached, and so may the panel's own controls. The two rectangles share coordinates
            // as long as the panel lies directly in the form.
            QVERIFY2(screen->isAncestorOf(widget) || !area.contains(at), qPrintable(widget->objectName()));
        }
        click(back);
        // Run again after closing, because a control taken out of the chain for the screen has to
        // be put back.
        const QSet<QWidget*> afterwards = tabbedTo();
        for (const char* name : {"ScrollBar1", "ScrollBar4", "Button1", "Button2"})
            QVERIFY2(afterwards.contains(control(name)), name);
    }

    void screensHoldTheirPictures()
    {
        // This picture is made when Bilder is first opened, while the texts checked below are
        // there without opening INFO or Daten.
        QVERIFY(control<QLabel>("Image7")->pixmap().isNull());
        click("Button7");
        QCOMPARE(control<QLabel>("Image7")->pixmap().size(), QSize(1004, 676));
        QVERIFY(control<QTextBrowser>("Image8")->toPlainText().contains("Rotationskurven von Galaxien"));
        QVERIFY(control<QTextBrowser>("Image9")->toPlainText().contains("Datenquelle"));
        QVERIFY(!control<QLabel>("Label18")->text().isEmpty());
        // The Daten screen leaves the right-hand column free.
        const QRect daten = control("Panel9")->geometry();
        for (const char* panel : {"Panel2", "Panel5", "Panel3", "Panel6", "Panel4"})
            QVERIFY2(!daten.intersects(control(panel)->geometry()), panel);
    }

    // INFO turns to its MOND page and back, and opens on the model page again.
    void infoTurnsToTheMondPage()
    {
        // One browser shows all pages of INFO, so its text tells which page is open; the button's
        // text names the page it leads to.
        auto* page = control<QTextBrowser>("Image8");
        auto* turn = control<QPushButton>("InfoPageButton");
        click("Button5");
        QVERIFY(page->toPlainText().contains("Rotationskurven von Galaxien"));
        click("InfoPageButton");
        QVERIFY(page->toPlainText().contains("MOND: Modifizierte Newtonsche Dynamik"));
        QCOMPARE(turn->text(), QString("← Modell"));
        QCOMPARE(wipes(), 0);
        // Closed while on the MOND page and opened again, to show that the page is not remembered.
        clickAll({"Button9", "Button5"});
        QVERIFY(page->toPlainText().contains("Rotationskurven von Galaxien"));
        QCOMPARE(turn->text(), QString("MOND →"));
        click("InfoPageButton");
        click("InfoPageButton");
        QVERIFY(page->toPlainText().contains("Rotationskurven von Galaxien"));
    }

    // The curves are retained: closing a screen shows the chart with the current curves.
    void datenThenStartShowsStartsCurves()
    {
        click("Button3");
        // Start is pressed while Daten is open, which is possible because the screen leaves the
        // right-hand column uncovered. The curves computed behind it have to appear when it
        // closes.
        clickAll({"Button10", "Button1", "Button11"});
        QVERIFY(!control("Panel9")->isVisible());
        QCOMPARE(text("Edit3"), QString("0,00E+00"));
        QCOMPARE(text("Edit7"), QString("100 %"));

        const QImage window = form->grab().toImage();
        const QPoint plot = control("PaintBox1")->pos();
        const QImage bare = chart(2);
        // Start leaves the galaxy without a halo, so the total curve has the rows of the
        // isothermal example's disk.
        const Rows disk{460, 376, 208, 155, 187, 240, 277, 301, 318, 322};
        // Columns 1 and 626 lie on the chart's frame; the others on its bare background.
        for (int k = 1; k + 1 < Columns.size(); ++k) {
            // The same point is looked up twice: in the window from the plot's corner, and in the
            // bare chart shifted by the margin of the plot. Black in the first and not in the
            // second proves that the curve made the pixel.
            const QPoint at(Columns[k], disk[k]);
            QCOMPARE(window.pixelColor(plot + at), QColor(Qt::black));
            QVERIFY(bare.pixelColor(at + QPoint(ChartGeometry::PlotLeft, ChartGeometry::PlotTop)) != QColor(Qt::black));
        }
        click("Button4");
        const QImage cleared = form->grab().toImage();
        // Column 300 and row 240 are a point of the curve just checked, so the pixel was black
        // until the clearing.
        QVERIFY(cleared.pixelColor(plot + QPoint(300, 240)) != QColor(Qt::black));
    }

    // Closing INFO or Daten shows the chart with the current curves, as closing Bilder does.
    void closingAScreenKeepsTheCurves_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("back");
        QTest::addRow("INFO") << "Button5" << "Button9";
        QTest::addRow("Daten") << "Button10" << "Button11";
        QTest::addRow("Bilder") << "Button7" << "Button8";
    }

    void closingAScreenKeepsTheCurves()
    {
        QFETCH(QString, open);
        QFETCH(QString, back);
        click("Button3");
        // Compared pixel by pixel after the screen is closed. Bilder recomputes on closing, and
        // its new drawing has to be identical too.
        const QImage before = control("PaintBox1")->grab().toImage();
        clickAll({open, back});
        QCOMPARE(control("PaintBox1")->grab().toImage(), before);
        const QList<DrawnCurve> curves = DrawnCurves(form->Curves());
        QCOMPARE(curves.size(), 1);
        QCOMPARE(RowsAtColumns(curves[0]), (Rows{460, 375, 195, 122, 108, 118, 121, 120, 118, 118}));
    }

    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Return is the key of the main block and Enter that of the number pad. Qt has a separate
        // code for each, hence rows for both.
        QTest::addRow("Start, Return") << "Button1" << int(Qt::Key_Return);
        QTest::addRow("Löschen, Enter") << "Button4" << int(Qt::Key_Enter);
        QTest::addRow("Daten, Return") << "Button10" << int(Qt::Key_Return);
        QTest::addRow("NFW example, Enter") << "Button6" << int(Qt::Key_Enter);
        QTest::addRow("Beste Anpassung, Return") << "BestFitButton" << int(Qt::Key_Return);
    }

    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        auto* pressed = control<QPushButton>(button);
        // Counting the signal instead of looking at the result works for all buttons alike and
        // would reveal a key that presses twice.
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        pressed->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
        // A focused check box is no button to press: Return leaves it as it is.
        auto* check = control<QCheckBox>("CheckBox1");
        check->setFocus();
        QTest::keyClick(check, Qt::Key(key));
        QVERIFY(!check->isChecked());
    }

    // Tab visits every control that takes the focus, in reading order: the chart's column
    // with its parameters, the right-hand column from the top, then the fit panel.
    void tabRunsThroughEveryControlInReadingOrder()
    {
        // The expected order itself. A control added to the window has to be entered here at its
        // place, or the comparison of the sets below fails.
        const QStringList order{
            "ScrollBar1", "ScrollBar2", "RadioButton4", "RadioButton5", "ScrollBar3", "ScrollBar4",
            "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
            "Button1", "Button5", "Button4", "Button10", "Button2", "Button7",
            "Button3", "Button6", "RadioButton1", "CheckBox1", "RadioButton3",
            "GasCheckBox", "MondCheckBox", "BestFitButton", "MondFitButton", "SparcButton", "TasksButton",
            "LanguageButton"};
        QStringList reachable;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                reachable << w->objectName();
        }
        // findChildren does not follow the Tab order, so at first only the sets are compared. The
        // sequence is tested by pressing Tab further down.
        QCOMPARE(QSet<QString>(reachable.begin(), reachable.end()),
                 QSet<QString>(order.begin(), order.end()));

        // A group of radio buttons is one stop, at its checked button; the arrow keys move
        // within it.
        QStringList stops;
        // With one button checked in each of the three groups, five of the eight radio buttons
        // drop out and the 28 names leave 23 stops.
        for (const QString& name : order) {
            const auto* radio = qobject_cast<QRadioButton*>(control(name));
            if (!radio || radio->isChecked())
                stops << name;
        }
        control(stops.first())->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // One press for each stop leads back to the first, so the list has one entry more than
        // there are stops and the closing of the circle is tested as well.
        for (int k = 0; k < stops.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops + QStringList{stops.first()});
    }

    // The focused slider is framed in the highlight colour; without the focus it looks like
    // any scroll bar.
    void focusedSliderShowsAMark()
    {
        auto* slider = control<QScrollBar>("ScrollBar3");
        // A scroll bar of the same parent, size, range, page step and value, so the pictures can
        // differ only by what the window's own slider adds. It needs no show(), because grab()
        // also renders a hidden widget.
        QScrollBar plain(Qt::Horizontal, slider->parentWidget());
        plain.setGeometry(slider->geometry());
        plain.setRange(slider->minimum(), slider->maximum());
        plain.setPageStep(slider->pageStep());
        plain.setValue(slider->value());
        const QImage unfocused = slider->grab().toImage();
        QCOMPARE(unfocused, plain.grab().toImage());

        slider->setFocus();
        const QImage focused = slider->grab().toImage();
        const QColor mark = slider->palette().color(QPalette::Highlight);
        // Two opposite corners together touch all four sides of the frame.
        for (const QPoint corner : {QPoint(0, 0), QPoint(focused.width() - 1, focused.height() - 1)})
            QCOMPARE(focused.pixelColor(corner), mark);
        // Excludes that the corner had the highlight colour before the slider took the focus.
        QVERIFY(unfocused.pixelColor(0, 0) != mark);
    }

    // Moving the focus with the keyboard marks the control two pixels wide, a pixel off it, in a
    // colour that stands out at least 3 : 1 against what lies around it; a mouse press takes the
    // mark away, as it was at start.
    void keyboardFocusIsMarkedOnEveryControl()
    {
        const auto* mark = form->findChild<FocusMark*>("FocusMark");
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        // Taken while no mark is shown; it supplies the colours that the mark has to stand out
        // against.
        const QImage bare = form->grab().toImage();
        control("ScrollBar1")->setFocus();
        QSet<QWidget*> marked;
        // Forty presses exceed the number of stops, so each control gets its turn.
        for (int k = 0; k < 40; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(mark->Marked(), focus);
            QVERIFY(mark->isVisible());
            marked.insert(focus);
            const QImage shown = form->grab().toImage();
            const QRect at(focus->mapTo(form.get(), QPoint(0, 0)), focus->size());
            // Leads to the outermost line of the mark. With a gap of 1 and a width of 2 that is
            // three pixels out: on the left the mark takes the columns left - 3 and left - 2, and
            // left - 1 stays free.
            const int outside = FocusMark::Gap + FocusMark::Width;
            for (const QPoint p : {QPoint(at.left() - outside, at.center().y()), QPoint(at.center().x(), at.bottom() + outside)}) {
                QCOMPARE(shown.pixelColor(p), mark->Colour());
                QVERIFY2(ContrastRatio(mark->Colour(), bare.pixelColor(p)) >= 3, qPrintable(focus->objectName()));
                // The point one further left and one further down lies just beyond the mark on
                // both sides tested, so the colour next to the mark is compared as well as the one
                // beneath it.
                QVERIFY2(ContrastRatio(mark->Colour(), bare.pixelColor(p - QPoint(1, -1))) >= 3,
                         qPrintable(focus->objectName()));
            }
        }
        for (const char* name : {"ScrollBar3", "RadioButton6", "CheckBox1", "Button1", "GasCheckBox", "LanguageButton"})
            QVERIFY2(marked.contains(control(name)), name);
        // Pressed on a button, so the focus may well move; the mark has to go all the same, since
        // it is meant for the keyboard.
        QTest::mouseClick(control("Button5"), Qt::LeftButton);
        QVERIFY(!mark->isVisible());
    }

    // The arrow keys choose the galaxy, as a click on its button does.
    void arrowKeysChooseTheGalaxy()
    {
        control("RadioButton6")->setFocus();
        QTest::keyClick(control("RadioButton6"), Qt::Key_Right);
        QVERIFY(control<QRadioButton>("RadioButton7")->isChecked());
        QCOMPARE(form->Setting().galaxy, FindGalaxy("NGC 6503"));
        // Choosing by key has to apply the Start preset of the new galaxy as well, not just check
        // its button.
        QVERIFY(form->Setting().positions == Preset(*FindGalaxy("NGC 6503"), StartPreset));
        QVERIFY(wipes() > 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Which button lies below depends on the arrangement of the group, so either of the two
        // remaining galaxies is accepted.
        QVERIFY(control<QRadioButton>("RadioButton9")->isChecked() || control<QRadioButton>("RadioButton8")->isChecked());
    }

    void endClosesTheWindow()
    {
        click("Button2");
        QVERIFY(!form->isVisible());
    }
};

// QTEST_MAIN supplies main() with the QApplication that widgets need. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
