// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window as a student alone at it meets it, offscreen and under a German
// locale: what is typed into its spin boxes is taken or kept and explained, every control and
// result explains itself in both languages, the keyboard reaches everything and the language is
// chosen on a button.
#include "FocusMark.h"
#include "Language.h"
#include "ParameterControl.h"
#include "PrivateSettings.h"
#include "Remembered.h"
#include "SparcWindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// What a student works with: the widgets that take input or show a result, without the parts
// that Qt builds into them (a spin box's field, a list's header and scroll bars, …).
bool IsControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QComboBox*>(w))
            return false;
    }
    if (qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QHeaderView*>(&widget))
        return false;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// The widget that gets the focus when `widget` is given it.
const QWidget* Focused(const QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

void Choose(SparcWindow& window, const char* galaxy, HaloKind halo)
{
    QVERIFY(window.SelectGalaxy(QString::fromLatin1(galaxy)));
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(halo)));
}

}  // namespace

class SparcStudentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedValueTakenOrExplained_data();
    void typedValueTakenOrExplained();
    void refusedTextSurvivesTheFocusLeaving();
    void everyControlAndResultExplainsItself();
    void tabGoesRoundEveryControlAndComesBack();
    void arrowKeysChooseTheGalaxy();
    void languageChosenOnAButton();

private:
    PrivateSettings settings_;
};

void SparcStudentTest::initTestCase()
{
    QVERIFY(settings_.Use());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void SparcStudentTest::typedValueTakenOrExplained_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("taken");    // the value read, NaN where the text is refused
    QTest::addColumn<QString>("problem");  // a part of the explanation
    QTest::addColumn<QStringList>("range");  // the ends of the range as the explanation writes them
    const double refused = std::numeric_limits<double>::quiet_NaN();
    const QStringList upsilon{"0,10", "1,50"};
    const QStringList density{"1 · 10⁻⁵", "10"};
    const auto disk = int(FitParameter::UpsilonDisk);
    QTest::newRow("letters") << disk << "abc" << refused << "keine Zahl" << upsilon;
    QTest::newRow("negative") << disk << "-5" << refused << "außerhalb" << upsilon;
    QTest::newRow("zero") << disk << "0" << refused << "außerhalb" << upsilon;
    QTest::newRow("far too large") << disk << "1e99" << refused << "außerhalb" << upsilon;
    QTest::newRow("thousands or decimals") << disk << "1.500" << refused << "mehrdeutig" << upsilon;
    QTest::newRow("decimal point") << disk << "1.5" << 1.5 << "" << upsilon;
    QTest::newRow("decimal comma") << disk << "1,25" << 1.25 << "" << upsilon;
    QTest::newRow("point before a fraction") << disk << ".75" << 0.75 << "" << upsilon;
    const auto rho = int(FitParameter::HaloDensity);
    QTest::newRow("density, decimal point and exponent") << rho << "2.5e-3" << 2.5e-3 << "" << density;
    QTest::newRow("density, zero") << rho << "0" << refused << "außerhalb" << density;
    QTest::newRow("density, word") << rho << "viel" << refused << "keine Zahl" << density;
}

// Typed as a student types and ended with Enter: a value the range holds is taken with either
// decimal mark; anything else stays in the field, framed in red, the value as it was, and the
// tool tip says why with the allowed range. Correcting the text takes it and the mark goes.
void SparcStudentTest::typedValueTakenOrExplained()
{
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(double, taken);
    QFETCH(QString, problem);
    QFETCH(QStringList, range);
    SparcWindow window;
    window.HaloChooser()->setCurrentIndex(window.HaloChooser()->findData(int(HaloKind::Nfw)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ParameterControl& c = *window.ControlOf(static_cast<FitParameter>(control));
    auto& box = *static_cast<ParameterSpinBox*>(c.SpinBox());
    const double before = c.Value();
    const QString shownBefore = box.text();
    QSignalSpy changed(&c, &ParameterControl::ValueChanged);

    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Return);
    const QPoint frame(1, box.height() / 2);
    if (!std::isnan(taken)) {
        QVERIFY2(std::abs(c.Value() / taken - 1) < 1e-12, qPrintable(QString::number(c.Value())));
        QCOMPARE(changed.count(), 1);
        QVERIFY(box.Problem().isEmpty());
        QVERIFY(box.grab().toImage().pixelColor(frame) != ParameterSpinBox::MarkColour);
        return;
    }
    QCOMPARE(box.text(), typed);
    QCOMPARE(c.Value(), before);
    QCOMPARE(changed.count(), 0);
    const QString why = box.Problem();
    QVERIFY2(why.contains(problem) && why.contains(typed), qPrintable(why));
    for (const QString& end : range)
        QVERIFY2(why.contains(end), qPrintable(why));
    QCOMPARE(box.grab().toImage().pixelColor(frame), ParameterSpinBox::MarkColour);
    // Where the student looks: the tip at the field says it, and still names the quantity.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&box, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(why.toHtmlEscaped()), qPrintable(QToolTip::text()));
    QToolTip::hideText();

    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("1,2"));
    QVERIFY(box.Problem().isEmpty());
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(c.Value(), 1.2);
    QCOMPARE(changed.count(), 1);
    QVERIFY(box.text() != shownBefore);
    QVERIFY(box.grab().toImage().pixelColor(frame) != ParameterSpinBox::MarkColour);
}

// Tab away from a refused text: it stays, marked, until a value is set in its place.
void SparcStudentTest::refusedTextSurvivesTheFocusLeaving()
{
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ParameterControl& c = *window.ControlOf(FitParameter::UpsilonDisk);
    auto& box = *static_cast<ParameterSpinBox*>(c.SpinBox());
    const double before = c.Value();
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("-5"));
    QTest::keyClick(&box, Qt::Key_Tab);
    QTRY_VERIFY(!box.hasFocus());
    QCOMPARE(box.text(), QStringLiteral("-5"));
    QCOMPARE(c.Value(), before);
    QVERIFY(!box.Problem().isEmpty());
    // Said at once, where the student leaves the field.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(box.Problem().toHtmlEscaped()));
    QToolTip::hideText();

    c.SetValue(0.7);
    QCOMPARE(box.text(), QStringLiteral("0,70"));
    QVERIFY(box.Problem().isEmpty());
    QVERIFY(box.grab().toImage().pixelColor(1, box.height() / 2) != ParameterSpinBox::MarkColour);
}

// Every control and result says what it is in its tool tip, in every language, the symbols
// where the student meets them: the sliders', the result table's rows and headers, the tabs and
// the list's columns; a value that stopped at a slider's end says what that means.
void SparcStudentTest::everyControlAndResultExplainsItself()
{
    SparcWindow window;
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An NFW fit of DDO 154 stops at the least Υ_disk and names c200.
    Choose(window, "DDO154", HaloKind::Nfw);
    window.MondBox()->setChecked(true);
    window.FitPanel()->DarkMatterFitButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 60000);
    const QTableWidget& table = *window.FitPanel()->FitTable();
    QVERIFY(table.rowCount() > 6);

    QMap<QString, QString> german;
    for (const LanguageEntry& entry : Languages()) {
        UseLanguage(entry.language);
        QTRY_COMPARE(window.windowTitle(), QCoreApplication::translate("SparcWindow", "SPARC-Galaxien"));
        const auto check = [&](const QString& what, const QString& tip) {
            QVERIFY2(!tip.isEmpty(), qPrintable(what + " in " + entry.code));
            if (entry.language == Language::German)
                german[what] = tip;
            else
                QVERIFY2(tip != german.value(what), qPrintable(what + " untranslated in " + entry.code));
        };
        int controls = 0;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (IsControl(*widget, window) && widget->isVisibleTo(&window)) {
                check(widget->objectName() + widget->metaObject()->className(), widget->toolTip());
                ++controls;
            }
        }
        QVERIFY(controls > 25);
        for (int i = 0; i < window.Tabs()->count(); ++i)
            check(QStringLiteral("tab %1").arg(i), window.Tabs()->tabToolTip(i));
        const QAbstractItemModel& list = *window.List()->model();
        for (int column = 0; column < list.columnCount(); ++column)
            check(QStringLiteral("list column %1").arg(column), list.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
        // The table's rows are made anew in each language, their tips a moment later.
        QTRY_VERIFY(!table.item(0, 0)->toolTip().isEmpty());
        for (int column = 0; column < table.columnCount(); ++column)
            check(QStringLiteral("result column %1").arg(column), table.horizontalHeaderItem(column)->toolTip());
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column)
                check(QStringLiteral("result %1, %2").arg(row).arg(column), table.item(row, column)->toolTip());
        }
    }
    UseLanguage(Language::German);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("SPARC-Galaxien"));
    QTRY_VERIFY(!table.item(0, 0)->toolTip().isEmpty());

    // The symbol of each slider in its tips, and in the row of its fitted value.
    const std::pair<FitParameter, QString> symbols[] = {
        {FitParameter::UpsilonDisk, "Υ<sub>Scheibe</sub>"}, {FitParameter::UpsilonBulge, "Υ<sub>Bulge</sub>"},
        {FitParameter::HaloDensity, "<b>ρ</b>"}, {FitParameter::HaloScale, "r<sub>s</sub>"},
        {FitParameter::EinastoAlpha, "<b>α</b>"}, {FitParameter::A0, "a<sub>0</sub>"}};
    for (const auto& [parameter, symbol] : symbols) {
        const ParameterControl& c = *window.ControlOf(parameter);
        QVERIFY2(c.Slider()->toolTip().contains(symbol), qPrintable(c.Slider()->toolTip()));
        QCOMPARE(c.SpinBox()->toolTip(), c.Slider()->toolTip());
    }
    QMap<QString, QString> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows[table.item(row, 0)->text()] = table.item(row, 1)->toolTip();
    QVERIFY2(rows.value("χ²").contains("Σ ((V<sub>obs</sub>"), qPrintable(rows.value("χ²")));
    QVERIFY(rows.value("N − k").contains("Freiheitsgrade"));
    QVERIFY(rows.value("χ²/(N − k)").contains("je Freiheitsgrad"));
    QVERIFY(rows.value("c200").contains("r<sub>200</sub>/r<sub>s</sub>"));
    QVERIFY(rows.value("ρ (M☉/pc³)").contains("M<sub>☉</sub>/pc³"));
    QCOMPARE(rows.value("ρ (M☉/pc³)"), window.ControlOf(FitParameter::HaloDensity)->Slider()->toolTip());
    // At the slider's end: the row says what that means, beside what the quantity is.
    const QString bound = rows.value("Υ_Scheibe");
    QVERIFY2(bound.contains("Am Rand des Reglers") && bound.contains("Υ<sub>Scheibe</sub>"), qPrintable(bound));
    QVERIFY(!rows.value("ρ (M☉/pc³)").contains("Am Rand"));
}

// Tab visits every control of the window that takes the focus and comes back to where it
// began, Shift+Tab the same way back; the focus mark follows, two pixels wide and standing out
// at least 3 : 1 against what lies around the control.
void SparcStudentTest::tabGoesRoundEveryControlAndComesBack()
{
    SparcWindow window;
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.MondBox()->setChecked(true);
    const auto* mark = window.findChild<FocusMark*>(QStringLiteral("FocusMark"));
    QVERIFY(mark);

    QSet<const QWidget*> reachable;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            reachable.insert(w);
    }
    for (const char* name : {"SearchField", "GalaxyList", "HaloChooser", "MondBox", "InterpolationChooser",
                             "upsilon_disk_slider", "upsilon_disk_box", "halo_density_slider", "a0_box",
                             "DarkMatterFitButton", "MondFitButton", "FreeA0Box", "FitTable", "LanguageButton",
                             "CopyCurveButton", "SaveCurveButton"})
        QVERIFY2(reachable.contains(window.findChild<QWidget*>(QString::fromLatin1(name))), name);
    QVERIFY(reachable.contains(Focused(window.Tabs())));

    // Before any key: no mark yet.
    const QImage bare = window.grab().toImage();
    for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        window.Filter()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window.Filter());
        QSet<const QWidget*> visited;
        for (qsizetype k = 0; k <= reachable.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && window.isAncestorOf(focus));
            QVERIFY2(!visited.contains(focus) || focus == window.Filter(), qPrintable(focus->objectName()));
            visited.insert(focus);
            QCOMPARE(mark->Marked(), focus);
            QVERIFY(mark->isVisible());
            const QRect at(focus->mapTo(&window, QPoint(0, 0)), focus->size());
            const int outside = FocusMark::Gap + FocusMark::Width;
            const QPoint left(at.left() - outside, at.center().y());
            if (window.rect().contains(left)) {
                QCOMPARE(window.grab().toImage().pixelColor(left), mark->Colour());
                QVERIFY2(ContrastRatio(mark->Colour(), bare.pixelColor(left)) >= 3,
                         qPrintable(focus->objectName() + ' ' + bare.pixelColor(left).name() + ' ' + mark->Colour().name()));
            }
            if (focus == window.Filter())
                break;
        }
        QCOMPARE(QApplication::focusWidget(), window.Filter());
        QCOMPARE(visited, reachable);
    }
    QTest::mouseClick(window.MondBox(), Qt::LeftButton);
    QVERIFY(!mark->isVisible());
}

// The arrow keys choose the galaxy in the list, and from the search field, which keeps the
// focus, among the galaxies it finds.
void SparcStudentTest::arrowKeysChooseTheGalaxy()
{
    // With no galaxy remembered from an earlier window, a new one starts at the list's first.
    RememberedSettings().remove(QStringLiteral("SparcWindow/galaxy"));
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QAbstractItemModel& list = *window.List()->model();
    const auto name = [&](int row) { return list.index(row, 0).data().toString().toStdString(); };
    QCOMPARE(window.Galaxy()->name, name(0));
    window.List()->setFocus();
    QTest::keyClick(window.List(), Qt::Key_Down);
    QCOMPARE(window.Galaxy()->name, name(1));
    QTest::keyClick(window.List(), Qt::Key_Down);
    QTest::keyClick(window.List(), Qt::Key_Up);
    QCOMPARE(window.Galaxy()->name, name(1));
    QTest::keyClick(window.List(), Qt::Key_End);
    QCOMPARE(window.Galaxy()->name, name(list.rowCount() - 1));

    window.Filter()->setFocus();
    QTest::keyClicks(window.Filter(), QStringLiteral("NGC 2"));
    QVERIFY(list.rowCount() > 3);
    const int shown = window.List()->currentIndex().row();
    QCOMPARE(window.Galaxy()->name, name(shown));
    const int step = shown + 1 < list.rowCount() ? 1 : -1;
    QTest::keyClick(window.Filter(), step > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(window.Galaxy()->name, name(shown + step));
    QVERIFY(window.Galaxy()->name.starts_with("NGC2"));
    QTest::keyClick(window.Filter(), step > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(window.Galaxy()->name, name(shown));
    QVERIFY(window.Filter()->hasFocus() || !window.isActiveWindow());
    QCOMPARE(window.Filter()->text(), QStringLiteral("NGC 2"));
}

// The language is chosen in plain sight: a button beside the tabs names the language shown and
// opens a menu of all of them.
void SparcStudentTest::languageChosenOnAButton()
{
    SparcWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("LanguageButton"));
    QVERIFY(button && button->isVisible() && button->menu());
    QCOMPARE(button->text(), QString::fromUtf8(Entry(Language::German).name));
    QCOMPARE(button->menu()->actions().size(), qsizetype(Languages().size()));

    const auto choose = [&](Language language) {
        QTimer::singleShot(0, button, [button, language] {
            QMenu* menu = button->menu();
            QTRY_VERIFY(menu->isVisible());
            for (QAction* action : menu->actions()) {
                if (action->text() == QString::fromUtf8(Entry(language).name))
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_COMPARE(CurrentLanguage(), language);
    };
    choose(Language::English);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("SPARC galaxies"));
    QCOMPARE(button->text(), QString::fromUtf8(Entry(Language::English).name));
    for (QAction* action : button->menu()->actions())
        QCOMPARE(action->isChecked(), action->text() == button->text());
    choose(Language::German);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("SPARC-Galaxien"));
    QCOMPARE(button->text(), QString::fromUtf8(Entry(Language::German).name));
}

QTEST_MAIN(SparcStudentTest)
#include "sparc_student_test.moc"
