// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English and German: switching at run time through the context menu, the German
// window unchanged by a trip to English, and every text of every screen whole in its box.
#include "Clipping.h"
#include "FormFixture.h"
#include "Language.h"
#include "SparcPlots.h"
#include "SparcWindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// What the SPARC window says, with the galaxy and fit it shows.
QStringList SparcTexts(const SparcWindow& window)
{
    // The order is part of the contract: sparcWindowFollowsTheLanguage reads entries 0, 1, 3, 4, 7
    // and 8 by index, so a new text belongs after the galaxy's name and before the page text at
    // the end. Without a galaxy the ninth entry is an empty string, which keeps the positions the
    // same.
    QStringList texts{window.windowTitle(), window.FitPanel()->DarkMatterFitButton()->text(), window.MondBox()->text(),
                      window.HaloChooser()->currentText(), window.FitPanel()->FitStatus()->text(),
                      window.CurveView()->xAxis->label(), window.CurveView()->yAxis->label(),
                      window.CurveView()->Observed()->name(), window.Galaxy() ? QString::fromStdString(window.Galaxy()->name) : QString()};
    for (int i = 0; i < window.Tabs()->count(); ++i)
        texts << window.Tabs()->tabText(i);
    const QTableWidget& table = *window.FitPanel()->FitTable();
    // Joining name and value with an equals sign lets a test find a row by its name alone, such as
    // the prefix "c200 expected (ΛCDM)=". Both cells of a row must hold an item, since item()
    // gives null for an empty cell.
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.item(row, 0)->text() + u'=' + table.item(row, 1)->text();
    // The third tab has to be a QTextBrowser, or the cast gives null. Its text goes in last
    // because the test reads it with back().
    texts << qobject_cast<const QTextBrowser*>(window.Tabs()->widget(2))->toPlainText();
    return texts;
}

// Where every widget of the window lies; the same after a round of events once its layouts
// have settled.
QList<QRect> Geometries(const QWidget& window)
{
    QList<QRect> geometries;
    // findChildren goes through the whole tree, hidden widgets included. A widget that appears or
    // goes changes the length of the list, so it counts as a change of layout too.
    for (const QWidget* widget : window.findChildren<QWidget*>())
        geometries << QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    return geometries;
}

// True means that one round of events moved nothing. A later round may still do so, which is why
// the caller polls this instead of asking once.
bool LayoutSettled(const QWidget& window)
{
    const QList<QRect> before = Geometries(window);
    // The null receiver covers the pending layout requests of all objects. They are sent first, so
    // that what they post in turn is handled by processEvents below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return Geometries(window) == before;
}

}  // namespace

// QObject has to stand first among the bases, as moc requires. FormFixture is inherited privately
// and brings the form and the helpers that click and look up controls.
class WindowLanguageTest : public QObject, FormFixture {
    Q_OBJECT

private:
    // Switches as a user does, through the action on the form, so the menu entry itself is tested
    // as well. QFAIL leaves this helper only; the test that called it runs on with the failure
    // recorded.
    void switchTo(Language language)
    {
        for (QAction* action : form->actions()) {
            if (action->text() == QString::fromUtf8(Entry(language).name)) {
                action->trigger();
                // Lets what the switch has posted take effect before the caller reads texts or
                // takes pictures.
                QCoreApplication::processEvents();
                return;
            }
        }
        QFAIL("no menu entry for the language");
    }
    // One lookup serves labels and buttons: the name is tried as a label first, and otherwise has
    // to belong to a button.
    QString text(const QString& name) const
    {
        if (const auto* label = form->findChild<QLabel*>(name))
            return label->text();
        return control<QAbstractButton>(name)->text();
    }
    // Every visible text of the window whole in its box.
    void checkNothingClipped(const QString& screen) { CheckNothingClipped(*form, screen); }

private slots:
    void initTestCase() { UseGermanNumbers(); }
    void init() { QVERIFY(OpenForm()); }
    void cleanup()
    {
        // The form goes first, so the return to German below has no old form to update. The
        // language outlives a form, and a test that stopped halfway in English would otherwise
        // hand it to the next one.
        form.reset();
        UseLanguage(Language::German);
    }

    void switchesBothWaysAndLeavesGermanAsItWas()
    {
        // NGC 6503's isothermal best fit stops at the end of the halo density's slider.
        clickAll({"RadioButton7", "Button3", "BestFitButton", "MondCheckBox"});
        // The pointer rests at one place for both pictures, so that no hover effect can make them
        // differ.
        QTest::mouseMove(control("PaintBox1"), QPoint(200, 200));
        const QImage german = form->grab().toImage();
        const QString title = form->windowTitle();
        QVERIFY(text("FitQualityLabel").contains(QStringLiteral("Messpunkte")));
        QCOMPARE(text("FitBoundLabel"), QStringLiteral("am Rand des Reglers: ρ0"));

        switchTo(Language::English);
        QCOMPARE(CurrentLanguage(), Language::English);
        QCOMPARE(text("Button4"), QStringLiteral("Clear"));
        QVERIFY(text("Label9").startsWith(QStringLiteral("Dark matter (within ")));
        QVERIFY(text("FitQualityLabel").contains(QStringLiteral("data points")));
        QVERIFY(text("MondFitLabel").contains(QStringLiteral("data points")));
        QCOMPARE(text("FitBoundLabel"), QStringLiteral("at the end of the slider: ρ0"));
        QVERIFY(form->windowTitle() != title);
        // Makes sure that the switch is visible at all; otherwise the equal pictures at the end
        // would prove nothing.
        QVERIFY(form->grab().toImage() != german);
        // The decimal separator stays the locale's.
        QVERIFY(text("FitQualityLabel").contains(u','));

        switchTo(Language::German);
        QCOMPARE(text("Button4"), QStringLiteral("Löschen"));
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->grab().toImage(), german);
    }

    void noTextClipped_data()
    {
        // The language travels as an int and is cast back in the test, so the enum needs no
        // registration with Qt's meta types.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("clicks");
        const QList<std::pair<const char*, QStringList>> screens{
            {"start", {}},
            {"isothermal example with components", {"Button3", "CheckBox1"}},
            {"best fit at a slider's end", {"RadioButton7", "Button3", "BestFitButton"}},
            {"MOND fitted, gas on", {"GasCheckBox", "MondFitButton"}},
            {"masses", {"Button6", "RadioButton3"}},
            {"NGC 2903", {"RadioButton9"}},
            {"INFO", {"Button5"}},
            {"INFO, MOND page", {"Button5", "InfoPageButton"}},
            {"INFO, terms", {"Button5", "GlossaryButton"}},
            {"MOND fitted beside the best fit", {"Button6", "BestFitButton", "MondFitButton"}},
            {"Daten", {"Button10"}},
            {"Bilder", {"Button7"}},
        };
        // Each language gets all twelve screens, and the row's name joins the two, as in the
        // language's code followed by ", masses".
        for (const LanguageEntry& entry : Languages()) {
            for (const auto& [screen, clicks] : screens)
                QTest::addRow("%s, %s", entry.code, screen) << static_cast<int>(entry.language) << clicks;
        }
    }

    void noTextClipped()
    {
        QFETCH(int, language);
        QFETCH(QStringList, clicks);
        // The switch comes before the clicks, so results and pages that the clicks bring up are
        // made in the language under test.
        switchTo(static_cast<Language>(language));
        clickAll(clicks);
        checkNothingClipped(QString::fromLatin1(QTest::currentDataTag()));
    }

    // Every control and result explains itself in a tool tip, in every language; the symbol that
    // "am Rand des Reglers" names stands in its slider's tip.
    void everyControlHasAToolTip()
    {
        for (const LanguageEntry& entry : Languages()) {
            switchTo(entry.language);
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                // This name hides the fixture's control() up to the end of the loop body. The loop
                // over the results below lies outside it and calls the fixture's function again.
                const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QScrollBar*>(widget) ||
                                     qobject_cast<QLineEdit*>(widget);
                // Controls without a name are left out. isVisibleTo asks about the widgets between
                // the control and the form, so controls on a closed information panel are skipped.
                if (control && !widget->objectName().isEmpty() && widget->isVisibleTo(form.get()))
                    QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName() + " in " + entry.code));
            }
            for (const char* result : {"ResidualStrip1", "FitQualityLabel", "Shape1", "Shape2", "Label9"})
                QVERIFY2(!control(result)->toolTip().isEmpty(), result);
        }
        switchTo(Language::German);
        const QStringList symbols{"Σ0", "aD", "ρ0", "aH"};
        // The symbols stand in the order of the sliders: k = 2 looks for "ρ0" in the tip of
        // ScrollBar3.
        for (int k = 0; k < 4; ++k) {
            const QString tip = control(QString("ScrollBar%1").arg(k + 1))->toolTip();
            QVERIFY2(tip.contains(symbols[k]), qPrintable(tip));
        }
        // Translated, not the German tip again.
        const QString german = control("ScrollBar3")->toolTip();
        switchTo(Language::English);
        QVERIFY(control("ScrollBar3")->toolTip() != german);
        QVERIFY(control("ScrollBar3")->toolTip().contains("central density"));
    }

    void noticeWholeInEnglish()
    {
        switchTo(Language::English);
        // At its lowest position this slider gives a disk scale length that the model cannot
        // compute, which brings up the notice.
        control<QScrollBar>("ScrollBar2")->setValue(control<QScrollBar>("ScrollBar2")->minimum());
        QVERIFY(control<QLabel>("NoticeLabel")->isVisible());
        QVERIFY(text("NoticeLabel").contains(QStringLiteral("disk scale length")));
        checkNothingClipped(QStringLiteral("notice"));
    }

    // The SPARC window follows the switch with its galaxy, sliders and fit, and comes back as it was.
    void sparcWindowFollowsTheLanguage()
    {
        // The search field's caret must not blink between the two pictures.
        QApplication::setCursorFlashTime(0);
        SparcWindow window;
        window.resize(1200, 760);
        window.show();
        QVERIFY(window.SelectGalaxy(QStringLiteral("NGC2403")));
        // The entry is found by the kind stored with it, not by its text or place, so the choice
        // does not depend on the language.
        window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(static_cast<int>(HaloKind::Nfw)));
        window.FitPanel()->DarkMatterFitButton()->click();
        // The fit goes on after click() returns. The table, the status line and the model are read
        // only once it has ended, with a minute allowed for slow builds.
        QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 60000);
        QVERIFY(window.FitPanel()->FitTable()->rowCount() > 3);
        // A copy taken before the switch, to show below that changing the language leaves the
        // fitted values alone.
        const MassModel model = window.Model();
        const QStringList german = SparcTexts(window);
        QVERIFY(german.contains(QStringLiteral("Dunkle Materie anpassen")));
        // The picture to come back to once the table's rows have found their heights.
        QTRY_VERIFY(LayoutSettled(window));
        const QImage picture = window.grab().toImage();

        // The switch is made on the main form's menu, so this also shows that a second open window
        // hears of it.
        switchTo(Language::English);
        const QStringList english = SparcTexts(window);
        QCOMPARE(english[0], QStringLiteral("SPARC galaxies"));
        QCOMPARE(english[1], QStringLiteral("Fit dark matter"));
        QCOMPARE(english[3], QStringLiteral("NFW profile"));
        QCOMPARE(english[4], QStringLiteral("NFW profile fitted to NGC2403."));
        QCOMPARE(english[7], QStringLiteral("Data points"));
        QVERIFY(english.contains(QStringLiteral("Radial acceleration relation")));
        QVERIFY(std::any_of(english.begin(), english.end(),
                            [](const QString& t) { return t.startsWith(QStringLiteral("c200 expected (ΛCDM)=")); }));
        QVERIFY(english.back().contains(QStringLiteral("3389 of the 3391")));
        QCOMPARE(english[8], QStringLiteral("NGC2403"));
        // Equal lengths mean that no tab or table row was lost or added on the way.
        QCOMPARE(english.size(), german.size());
        QCOMPARE(window.Model().halo.density, model.halo.density);
        QCOMPARE(window.Model().upsilonDisk, model.upsilonDisk);

        switchTo(Language::German);
        // The texts have to be back at once, whereas the picture below may take further rounds of
        // events.
        QCOMPARE(SparcTexts(window), german);
        // The labels' new widths reach the layouts some rounds of events later, more of them
        // on a slow build.
        QTRY_COMPARE(window.grab().toImage(), picture);
    }

    void sparcWindowNothingClipped_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("search");  // typed after the fits
        for (const LanguageEntry& entry : Languages()) {
            for (int tab : {0, 1})
                QTest::addRow("%s, tab %d", entry.code, tab) << static_cast<int>(entry.language) << tab << QString();
            QTest::addRow("%s, nothing found", entry.code) << static_cast<int>(entry.language) << 0
                                                           << QStringLiteral("NGC 99999");
        }
    }

    void sparcWindowNothingClipped()
    {
        QFETCH(int, language);
        QFETCH(int, tab);
        QFETCH(QString, search);
        // Set before the window exists: this covers a window built in the language, while the test
        // above covers one that is switched while open.
        UseLanguage(static_cast<Language>(language));
        SparcWindow window;
        // The smallest size allowed leaves the texts the least room.
        window.resize(window.minimumSize());
        window.show();
        window.Tabs()->setCurrentIndex(tab);
        QVERIFY(window.SelectGalaxy(QStringLiteral("NGC2841")));
        window.MondBox()->setChecked(true);
        // Both fits: the longest status line.
        for (QPushButton* fit : {window.FitPanel()->DarkMatterFitButton(), window.FitPanel()->MondFitButton()}) {
            fit->click();
            // Waiting inside the loop keeps the second fit from being started while the first
            // still runs.
            QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 60000);
        }
        // Rows without a search text type nothing here, and for them the message about no match
        // has to stay hidden.
        QTest::keyClicks(window.Filter(), search);
        QCOMPARE(window.NotFound()->isVisible(), !search.isEmpty());
        QCoreApplication::processEvents();
        CheckNothingClipped(window, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
