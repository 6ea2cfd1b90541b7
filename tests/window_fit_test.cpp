// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program opens it, maximised by a window manager on one screen (size and
// desktop scaling chosen by the test's command): it lies within the desktop, shows every
// control, and the controls answer real mouse input through the scaling. On a screen of
// 1280 × 1024 or more it is the designed layout, pixel for pixel.
#include "Catalogue.h"
#include "Fit.h"
#include "FormView.h"
#include "Look.h"
#include "TaskPanel.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QtTest>
#include <QtWidgets>

#include <cstdlib>
#include <memory>

namespace {

// Where a point of the form shows in the window.
QPoint InWindow(const FormView& view, const QWidget& control, QPointF at)
{
    const QPointF inForm = QPointF(control.mapTo(view.Form(), QPoint(0, 0))) + at;
    return view.viewport()->mapTo(&view, view.mapFromScene(inForm));
}

QPoint CentreInWindow(const FormView& view, const QWidget& control)
{
    return InWindow(view, control, QRectF(control.rect()).center());
}

// Whether a window's frame covers the desktop, up to the rounding of a scaled desktop.
bool FillsTheDesktop(const QWidget& window)
{
    const QRect desktop = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return std::abs(frame.left() - desktop.left()) <= 1 && std::abs(frame.top() - desktop.top()) <= 1 &&
           std::abs(frame.right() - desktop.right()) <= 1 && std::abs(frame.bottom() - desktop.bottom()) <= 1;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FormView> view;
    TForm1* form = nullptr;

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return FindControl<T>(*form, name);
    }
    void click(const QWidget& target, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view->windowHandle(), button, {}, CentreInWindow(*view, target));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run under an X server");
        ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(WaitForDesktop());
        QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d, desktop %dx%d, scaling %.2f", screen->geometry().width(),
              screen->geometry().height(), screen->availableGeometry().width(),
              screen->availableGeometry().height(), screen->devicePixelRatio());
    }

    void init()
    {
        form = new TForm1;
        view = std::make_unique<FormView>(form, form->Extent());
        view->showMaximized();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        // Maximising can take a few steps with a window manager.
        QTRY_VERIFY(view->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(FillsTheDesktop(*view));
    }

    void cleanup() { view.reset(); }

    void liesWithinTheDesktopAndShowsEveryControl()
    {
        // Scaled desktops round device pixels to whole window pixels, by up to one.
        const int rounding = view->devicePixelRatio() == 1 ? 0 : 1;
        const QRect desktop = view->screen()->availableGeometry().adjusted(0, 0, rounding, rounding);
        QVERIFY2(desktop.contains(view->frameGeometry()),
                 qPrintable(QString("window %1,%2 %3x%4").arg(view->frameGeometry().x())
                                .arg(view->frameGeometry().y()).arg(view->frameGeometry().width())
                                .arg(view->frameGeometry().height())));
        const QRect shown = view->viewport()->rect();
        const QRect extent(InWindow(*view, *form, {0, 0}),
                           InWindow(*view, *form, QPointF(form->Extent().width(), form->Extent().height())) -
                               QPoint(1, 1));
        QVERIFY(shown.contains(extent));
        // Scaled only as far as needed: the layout fills the window's width or height.
        if (view->Scale() < 1)
            QVERIFY(shown.width() - extent.width() <= 2 || shown.height() - extent.height() <= 2);
        QVERIFY(view->Scale() >= FormView::MinimumScale);

        // Whether the desktop has room for the designed size, as the test's command says.
        const QByteArray shownAs = qgetenv("WINDOW_FIT_SHOWN");
        if (shownAs == "designed")
            QCOMPARE(view->Scale(), 1.0);
        else if (shownAs == "scaled")
            QVERIFY(view->Scale() < 1);
        QCOMPARE(control("FitPanel")->isVisible(), true);
    }

    // "Aufgaben", clicked through the scaling, opens the task panel beside the layout, within the
    // window; the layout keeps its scale where the window's height sets it, and the panel's
    // buttons answer the mouse too.
    void taskPanelFits()
    {
        QObject::connect(form, &TForm1::ExtentChanged, view.get(), [this] { view->SetExtent(form->Extent()); });
        const qreal before = view->Scale();
        const qreal heightScale = static_cast<qreal>(view->viewport()->height()) / form->Extent().height();
        click(*control("TasksButton"));
        QTRY_VERIFY(form->Tasks() && form->Tasks()->isVisible());
        const QWidget& panel = *form->Tasks();
        const QRect shown = view->viewport()->rect();
        QVERIFY(shown.contains(QRect(InWindow(*view, panel, {0, 0}),
                                     InWindow(*view, panel, QPointF(panel.width(), panel.height())) - QPoint(1, 1))));
        const qreal widthScale = static_cast<qreal>(shown.width()) / form->Extent().width();
        if (widthScale >= std::min(before, heightScale))
            QCOMPARE(view->Scale(), before);
        auto* hint = FindControl<QWidget>(panel, "TaskHintLabel");
        QVERIFY(!hint->isVisible());
        click(*FindControl<QWidget>(panel, "TaskHintButton"));
        QTRY_VERIFY(hint->isVisible());
    }

    // Tab and Shift+Tab, typed into the window, go round every control and come back, though
    // the form sits in the scaling view; the focus shows its mark.
    void tabGoesRound()
    {
        control("LanguageButton")->setFocus();
        QTRY_COMPARE(form->focusWidget(), control("LanguageButton"));
        QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(form->focusWidget(), control("ScrollBar1"));
        QVERIFY(control("FocusMark")->isVisible());
        QTest::keyClick(view->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(form->focusWidget(), control("LanguageButton"));
        for (int k = 0; k < 40; ++k)
            QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
        QVERIFY(form->focusWidget() && form->isAncestorOf(form->focusWidget()));
    }

    // At scale 1 on a desktop at 100 % the screen shows exactly what the form draws.
    void designedSizeIsPixelForPixel()
    {
        if (view->Scale() < 1 || view->devicePixelRatio() != 1)
            QSKIP("scaled on this screen");
        const int wipes = form->Curves().wipes();
        click(*control("Button3"));
        QTRY_VERIFY(form->Curves().wipes() > wipes);
        const QRect extent(QPoint(0, 0), form->Extent());
        const QImage drawn = form->grab(extent).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), extent.size());
        // Once the X server shows the paint that follows the click.
        const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
        QImage screen;
        const auto screenShowsTheForm = [&] {
            screen = view->screen()
                         ->grabWindow(0, origin.x(), origin.y(), extent.width(), extent.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
            return screen == drawn;
        };
        QTRY_VERIFY2(screenShowsTheForm(), qPrintable(QStringLiteral("screen %1×%2 against %3×%4")
                                                          .arg(screen.width()).arg(screen.height())
                                                          .arg(drawn.width()).arg(drawn.height())));
    }

    void mouseReachesTheControls()
    {
        auto* slider = control<QScrollBar>("ScrollBar1");
        const int start = slider->value();
        // Beside the thumb, in the slider's last eighth: one page step.
        QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {},
                          InWindow(*view, *slider, {slider->width() * 0.9, slider->height() / 2.0}));
        QTRY_COMPARE(slider->value(), start + slider->pageStep());

        click(*control("BestFitButton"));
        const SliderPositions best = BestFit(*FindGalaxy("NGC 3198"), HaloProfile::Isothermal).positions;
        QTRY_COMPARE(slider->value(), best.p1);
        QCOMPARE(control<QScrollBar>("ScrollBar4")->value(), best.p4);
        QVERIFY(!control<QLineEdit>("Edit1")->text().isEmpty());

        // The read-out follows the mouse over the plot, in plot pixels.
        auto* plot = control("PaintBox1");
        QTest::mouseMove(view->windowHandle(), InWindow(*view, *plot, {200.5, 300.5}));
        auto* readOut = control<QLabel>("ReadOutLabel");
        QTRY_VERIFY(readOut->isVisible());
        const QString text = QTextDocumentFragment::fromHtml(readOut->text()).toPlainText();
        QVERIFY2(text.startsWith("r = 10,00 kpc") || text.startsWith("r = 9,95 kpc") ||
                     text.startsWith("r = 10,05 kpc"),
                 qPrintable(text));
    }

    void contextMenuCopiesTheChart()
    {
        click(*control("Button3"));
        QGuiApplication::clipboard()->clear();
        bool offered = false;
        QTimer::singleShot(500, this, [&] {
            for (QMenu* menu : form->findChildren<QMenu*>()) {
                if (!menu->isVisible())
                    continue;
                for (QAction* action : menu->actions()) {
                    if (action->text() == "Diagramm kopieren") {
                        offered = true;
                        action->trigger();
                    }
                }
                menu->close();
            }
        });
        click(*control("PaintBox1"), Qt::RightButton);
        QTRY_VERIFY(offered);
        QTRY_COMPARE(QGuiApplication::clipboard()->image().size(), QSize(700, 520));
    }

    // A window resized by hand shows the whole layout at the scale that fits it.
    void resizingRescales_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("small") << QSize(620, 560);
        QTest::addRow("wide and low") << QSize(900, 500);
        QTest::addRow("below the minimum") << QSize(200, 150);
    }

    void resizingRescales()
    {
        QFETCH(QSize, size);
        view->showNormal();
        view->resize(size);
        const QSize minimum = view->minimumSize();
        QTRY_COMPARE(view->size(), size.expandedTo(minimum));
        const QSizeF extent = form->Extent();
        const QSize room = view->viewport()->size();
        QCOMPARE(view->Scale(), std::min({1.0, room.width() / extent.width(), room.height() / extent.height()}));
        QVERIFY(view->Scale() >= FormView::MinimumScale - 1e-9);
    }

    void endClosesTheWindow()
    {
        click(*control("Button2"));
        QTRY_VERIFY(!view->isVisible());
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
