// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom window for a projector: the layout enlarged within its window by the zoom keys
// and in full screen, keeping its proportions; the window opened within the screen where no
// window manager maximises it; the "Beamer" view's contrast and curves.
#include "FocusMark.h"
#include "FormView.h"
#include "PrivateSettings.h"
#include "SparcPlots.h"
#include "SparcWindow.h"
#include "Unit1.h"

#include <QtTest>
#include <QLabel>
#include <QtWidgets>

#include <memory>

namespace {

const QColor Silver(192, 192, 192);  // the panels' designed background
constexpr double ReadableContrast = 4.5;

// The controls whose text stands on a silver panel.
QList<QWidget*> TextsOnSilver(TForm1& form)
{
    QList<QWidget*> texts;
    for (const char* panel : {"Panel4", "FitPanel"}) {
        for (QLabel* label : form.findChild<QWidget*>(panel)->findChildren<QLabel*>())
            texts << label;
    }
    texts << form.findChild<QWidget*>("GasCheckBox");
    return texts;
}

double LeastContrast(TForm1& form)
{
    double least = 21;
    for (QWidget* text : TextsOnSilver(form))
        least = std::min(least, ContrastRatio(text->palette().color(text->foregroundRole()), Silver));
    return least;
}

QList<int> PenWidths(const RecordingSurface& curves)
{
    QList<int> widths;
    for (const PlotOp& op : curves.ops()) {
        if (op.kind == PlotOp::Kind::SetPen)
            widths << op.pen.width;
    }
    return widths;
}

}  // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormView> view;
    TForm1* form = nullptr;

    bool open(QSize size)
    {
        form = new TForm1;
        view = std::make_unique<FormView>(form, form->Extent());
        view->resize(size);
        view->show();
        view->activateWindow();
        return QTest::qWaitForWindowActive(view.get());
    }

    // The scale that fills the window with the layout.
    qreal filling() const
    {
        const QSize room = view->viewport()->size();
        const QSize extent = form->Extent();
        return std::min(qreal(room.width()) / extent.width(), qreal(room.height()) / extent.height());
    }

    PrivateSettings settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.Use()); }
    void cleanup() { view.reset(); }

    void zoomKeysEnlargeWithinTheWindow()
    {
        QVERIFY(open(QSize(1900, 1500)));
        QCOMPARE(view->Scale(), 1.0);  // the designed size stays the default
        QTest::keyClick(view.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(view->Scale(), filling());
        QVERIFY(view->Scale() > 1.5);
        QCOMPARE(view->transform().m11(), view->transform().m22());  // proportions kept
        QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(view->Scale(), filling() / FormView::ZoomStep);
        QTest::keyClick(view.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(view->Scale(), filling());
        QTest::keyClick(view.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view->Scale(), filling());  // never beyond the window
        // The enlarged form reaches the window's edge in one direction, within it in the other.
        const QRectF shown = view->mapFromScene(QRectF(QPointF(), QSizeF(form->Extent()))).boundingRect();
        QVERIFY(shown.width() <= view->viewport()->width() + 1 && shown.height() <= view->viewport()->height() + 1);
        QVERIFY(shown.width() >= view->viewport()->width() - 2 || shown.height() >= view->viewport()->height() - 2);
    }

    // Enlarged, the chart picture is drawn afresh at the scale, not magnified: as many device
    // pixels as the window shows it with; at the designed size or below it is the designed picture.
    void enlargedChartIsDrawnAtTheScale()
    {
        QVERIFY(open(QSize(1900, 1500)));
        auto* chart = form->findChild<QLabel*>("Image1");
        QVERIFY(chart);
        QTRY_VERIFY(!chart->pixmap().isNull());
        const QImage designed = chart->pixmap().toImage();
        QTest::keyClick(view.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_VERIFY(chart->pixmap().devicePixelRatio() > 1.5);
        QVERIFY(std::abs(chart->pixmap().devicePixelRatio() - view->Scale()) < 1.0 / designed.width());
        QCOMPARE(chart->pixmap().width(), qRound(designed.width() * view->Scale()));
        QCOMPARE(chart->pixmap().deviceIndependentSize().toSize(), designed.size());
        view->resize(800, 700);
        QTRY_VERIFY(view->Scale() < 1);
        QCOMPARE(chart->pixmap().toImage(), designed);
    }

    void f11SwitchesToFullScreenAndBack()
    {
        QVERIFY(open(QSize(800, 600)));
        QTest::keyClick(view.get(), Qt::Key_F11);
        QTRY_VERIFY(view->isFullScreen());
        QTRY_COMPARE(view->Scale(), filling());
        QTest::keyClick(view.get(), Qt::Key_F11);
        QTRY_VERIFY(!view->isFullScreen());
    }

    // Run on a bare X server, where nothing maximises the window.
    void opensWithinTheScreen()
    {
        form = new TForm1;
        view = std::make_unique<FormView>(form, form->Extent());
        view->ShowWithinScreen();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QRect free = view->screen()->availableGeometry();
        QTRY_VERIFY2(free.contains(view->geometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                    .arg(view->x())
                                    .arg(view->y())
                                    .arg(view->width())
                                    .arg(view->height())
                                    .arg(free.width())
                                    .arg(free.height())));
    }

    void beamerViewDarkensTextsAndWidensCurves()
    {
        QVERIFY(open(QSize(1100, 1000)));
        QTest::mouseClick(form->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        form->findChild<QCheckBox*>("CheckBox1")->click();
        const QImage designed = form->grab().toImage();
        const QList<int> widths = PenWidths(form->Curves());
        QVERIFY(LeastContrast(*form) < 2);  // white on silver in the designed look

        QTest::keyClick(view.get(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(form->BeamerView());
        QVERIFY2(LeastContrast(*form) >= ReadableContrast, qPrintable(QString::number(LeastContrast(*form))));
        QList<int> wider;
        for (const int width : widths)
            wider << width + 1;
        QCOMPARE(PenWidths(form->Curves()), wider);

        form->findChild<QAction*>("BeamerAction")->trigger();  // the context menu's entry
        QTRY_VERIFY(!form->BeamerView());
        QCOMPARE(PenWidths(form->Curves()), widths);
        QCOMPARE(form->grab().toImage(), designed);
    }

    // Ctrl+Plus and Ctrl+Minus in the SPARC window: its plots' fonts, lines and markers.
    void sparcPlotsGrowAndShrink()
    {
        SparcWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RotationCurveView& plot = *window.CurveView();
        const auto looks = [&] {
            return QList<double>{plot.Observed()->scatterStyle().size(), plot.xAxis->tickLabelFont().pointSizeF(),
                                 plot.Graph(CurveKind::Total)->pen().widthF(), plot.legend->font().pointSizeF(),
                                 window.RelationView()->Galaxy()->scatterStyle().size()};
        };
        const QList<double> designed = looks();
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(looks() != designed);
        for (qsizetype k = 0; k < designed.size(); ++k)
            QCOMPARE(looks()[k], designed[k] * FormView::ZoomStep);
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QTRY_VERIFY(looks()[0] < designed[0]);
        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        QTRY_VERIFY(looks()[0] > designed[0] * 0.99);
        for (qsizetype k = 0; k < designed.size(); ++k)
            QCOMPARE(looks()[k], designed[k]);  // to the last few bits
    }
};

QTEST_MAIN(ProjectorTest)
#include "projector_test.moc"
