// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a real X server: after a click on the isothermal example the total
// curve's pixels are on the screen where the plotter's rows put them.
#include "ChartPicture.h"
#include "Look.h"
#include "Unit1.h"

#include <QtTest>
#include <QtWidgets>

class WindowScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run under an X server");
        ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void isothermalExampleOnScreen_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // NGC 3198, isothermal example, total velocity curve.
        const int columns[] = {1, 10, 50, 100, 200, 300, 400, 500, 600, 626};
        const int rows[] = {460, 375, 195, 122, 108, 118, 121, 120, 118, 118};
        for (int k = 0; k < 10; ++k)
            QTest::addRow("i = %d", columns[k]) << columns[k] << rows[k];
    }

    void isothermalExampleOnScreen()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        TForm1 form;
        form.showMaximized();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));

        auto* example = form.findChild<QPushButton*>("Button3");
        const int wipes = form.Curves().wipes();
        QTest::mouseClick(example, Qt::LeftButton, {}, example->rect().center());
        QTRY_VERIFY(form.Curves().wipes() > wipes);

        auto* plot = form.findChild<QWidget*>("PaintBox1");
        const QPoint origin = plot->mapToGlobal(QPoint(0, 0));
        const QImage bare = DrawVelocityChart(*FindGalaxy("NGC 3198"));
        const QPoint picture(ChartGeometry::PlotLeft, ChartGeometry::PlotTop);

        // The black pen is 2 px wide: the sample's pixel or its neighbour above is black, once
        // the X server shows the paint that follows the click.
        const auto black = [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
        const QPoint at(column, row);
        QImage screen;
        const auto curveShown = [&] {
            screen = form.screen()->grabWindow(0).toImage();
            return black(screen.pixelColor(origin + at)) || black(screen.pixelColor(origin + at - QPoint(0, 1)));
        };
        QTRY_VERIFY(curveShown());
        // Thirty rows below, away from the curve, the screen shows the chart picture itself.
        const QPoint below = at + QPoint(0, 30);
        QCOMPARE(screen.pixelColor(origin + below), bare.pixelColor(picture + below));
    }
};

QTEST_MAIN(WindowScreenTest)
#include "window_screen_test.moc"
