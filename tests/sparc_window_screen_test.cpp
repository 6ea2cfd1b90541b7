// SPDX-License-Identifier: GPL-3.0-or-later
// The "SPARC-Galaxien" window as the program opens it, on a screen with a window manager (size
// scaling and task bar chosen by the test's command): it lies within the desktop with every
// control of its right column on the screen and every text whole in its box. With SPARC_PICTURES naming a folder, takePictures writes the
// README's pictures of the window and of its acceleration relation there, with and without the cut.
#include "Clipping.h"
#include "FormView.h"
#include "Look.h"
#include "SparcWindow.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class SparcWindowScreenTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings_;
    std::unique_ptr<FormView> view_;
    SparcWindow* window_ = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run under an X server");
        QVERIFY(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(WaitForDesktop());
    }

    // Opened from the main window's button as a user would, with no size kept from before.
    void init()
    {
        auto* form = new TForm1;
        view_ = std::make_unique<FormView>(form, form->Extent());
        view_->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        FindControl<QPushButton>(*form, QStringLiteral("SparcButton"))->click();
        window_ = form->findChild<SparcWindow*>();
        QVERIFY(window_);
        // A window of its own, not drawn into the main window's scaled scene.
        QVERIFY(!window_->graphicsProxyWidget());
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // The window manager frames and places it in a few steps.
        QTest::qWait(500);
    }

    void cleanup()
    {
        window_ = nullptr;
        view_.reset();
    }

    void liesWithinTheDesktop()
    {
        const QRect desktop = window_->screen()->availableGeometry();
        QVERIFY2(desktop.contains(window_->frameGeometry()),
                 qPrintable(Describe(window_->frameGeometry()) + QStringLiteral(" on ") + Describe(desktop)));
        auto* column = window_->findChild<QScrollArea*>();
        QVERIFY(column && column->isAncestorOf(window_->DarkMatterFitButton()));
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

    void takePictures()
    {
        const QString folder = qEnvironmentVariable("SPARC_PICTURES");
        if (folder.isEmpty())
            QSKIP("SPARC_PICTURES names no folder");
        // A galaxy with gas, disk and bulge, its NFW fit, and MOND beside it.
        QVERIFY(window_->SelectGalaxy(QStringLiteral("NGC2841")));
        window_->HaloChooser()->setCurrentIndex(window_->HaloChooser()->findData(int(HaloKind::Nfw)));
        window_->DarkMatterFitButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window_->Fitting(), 30000);
        window_->MondBox()->setChecked(true);
        window_->raise();
        window_->activateWindow();
        QTest::qWait(500);

        // The frame as the window manager draws it, from the screen; the inside as the window
        // paints itself, since the screen may still hold parts of an earlier paint.
        const auto take = [this, &folder](const QString& name) {
            const QRect frame = window_->frameGeometry();
            QPixmap picture = window_->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            if (picture.isNull())
                return false;
            QPainter painter(&picture);
            painter.drawPixmap(window_->geometry().topLeft() - frame.topLeft(), window_->grab());
            painter.end();
            return picture.save(QDir(folder).filePath(name));
        };
        QVERIFY(take(QStringLiteral("sparc-window.png")));
        window_->Tabs()->setCurrentIndex(1);
        QTest::qWait(300);
        QVERIFY(take(QStringLiteral("sparc-relation.png")));
        window_->RelationCutBox()->setChecked(true);
        QTest::qWait(300);
        QVERIFY(take(QStringLiteral("sparc-relation-cut.png")));
        window_->RelationCutBox()->setChecked(false);
    }
};

QTEST_MAIN(SparcWindowScreenTest)
#include "sparc_window_screen_test.moc"
