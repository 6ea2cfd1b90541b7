// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window as a student alone at it meets it, offscreen and under a German
// locale: what is typed into its spin boxes is taken or kept and explained.
#include "ParameterControl.h"
#include "PrivateSettings.h"
#include "SparcWindow.h"

#include <QtTest>
#include <QtWidgets>

class SparcStudentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedValueTakenOrExplained_data();
    void typedValueTakenOrExplained();
    void refusedTextSurvivesTheFocusLeaving();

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

    c.SetValue(0.7);
    QCOMPARE(box.text(), QStringLiteral("0,70"));
    QVERIFY(box.Problem().isEmpty());
    QVERIFY(box.grab().toImage().pixelColor(1, box.height() / 2) != ParameterSpinBox::MarkColour);
}

QTEST_MAIN(SparcStudentTest)
#include "sparc_student_test.moc"
