// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window as the program opens it, on a screen with a window manager (size
// scaling and task bar chosen by the test's command): it lies within the desktop with every
// control of its right column on the screen and every text whole in its box.
#include "Clipping.h"
#include "SparcWindowOnScreen.h"

#include <QtTest>
#include <QtWidgets>

namespace {

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class SparcWindowScreenTest : public QObject {
    Q_OBJECT

private:
    SparcWindowOnScreen screen_;
    SparcWindow* window_ = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run under an X server");
        QVERIFY(screen_.Prepare());
    }

    void init()
    {
        window_ = screen_.Open();
        QVERIFY(window_);
        // A window of its own, not drawn into the main window's scaled scene.
        QVERIFY(!window_->graphicsProxyWidget());
        QVERIFY(SparcWindowOnScreen::WaitUntilFramed(*window_));
    }

    void cleanup()
    {
        window_ = nullptr;
        screen_.Close();
    }
    void liesWithinTheDesktop()
    {
        const QRect desktop = window_->screen()->availableGeometry();
        QVERIFY2(desktop.contains(window_->frameGeometry()),
                 qPrintable(Describe(window_->frameGeometry()) + QStringLiteral(" on ") + Describe(desktop)));
        auto* column = window_->findChild<QScrollArea*>();
        QVERIFY(column && column->isAncestorOf(window_->FitPanel()->DarkMatterFitButton()));
        QCOMPARE(column->verticalScrollBar()->maximum(), 0);
        QCOMPARE(column->horizontalScrollBar()->maximum(), 0);
        for (QWidget* control : column->widget()->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window_) || control->focusPolicy() == Qt::NoFocus)
                continue;
            const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
            QVERIFY2(desktop.contains(onScreen),
                     qPrintable(QString::fromLatin1(control->metaObject()->className()) + QStringLiteral(" at ") +
                                Describe(onScreen)));
        }
        CheckNothingClipped(*window_, Describe(window_->geometry()) + QStringLiteral(" on ") + Describe(desktop));
    }
};

QTEST_MAIN(SparcWindowScreenTest)
#include "sparc_window_screen_test.moc"
