// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the "SPARC-Galaxien" window and of its acceleration relation,
// without and with the quality cut, into the folder given: sparc_window_pictures FOLDER, run
// by scripts/screenshots.sh on a virtual screen under a window manager.
#include "SparcWindowOnScreen.h"

#include <QtWidgets>

#include <cstdio>

namespace {

int Fail(const char* why)
{
    std::fprintf(stderr, "sparc_window_pictures: %s\n", why);
    return 1;
}

// The answers of the X server and the window manager to a change (the window's activation
// among them) reach the window at no signal it sees, and the column's layout follows them some
// rounds of events later: a picture is taken once the window has looked the same this long.
constexpr qint64 QuietMilliseconds = 500;

// The frame as the window manager draws it, from the screen; the inside as the window paints
// itself, since the screen may still hold parts of an earlier paint.
bool Take(QWidget& window, const QDir& folder, const QString& name)
{
    QImage inside;
    QElapsedTimer quiet;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QImage now = window.grab().toImage();
            if (!quiet.isValid() || now != inside) {
                inside = now;
                quiet.start();
            }
            return quiet.hasExpired(QuietMilliseconds);
        },
        10000);
    const QRect frame = window.frameGeometry();
    QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!settled || picture.isNull())
        return false;
    QPainter painter(&picture);
    painter.drawImage(window.geometry().topLeft() - frame.topLeft(), inside);
    painter.end();
    return picture.save(folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A blinking text cursor would never let the window look the same for long.
    QApplication::setCursorFlashTime(0);
    if (argc != 2)
        return Fail("usage: sparc_window_pictures FOLDER");
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    SparcWindowOnScreen screen;
    if (!screen.Prepare())
        return Fail("no window manager at work");
    SparcWindow* window = screen.Open();
    if (!window || !SparcWindowOnScreen::WaitUntilFramed(*window))
        return Fail("the SPARC window did not open");

    // A galaxy with gas, disk and bulge, its NFW fit, and MOND's fit beside it.
    if (!window->SelectGalaxy(QStringLiteral("NGC2841")))
        return Fail("no NGC2841 in the catalogue");
    window->HaloChooser()->setCurrentIndex(window->HaloChooser()->findData(int(HaloKind::Nfw)));
    for (QPushButton* fit : {window->FitPanel()->DarkMatterFitButton(), window->FitPanel()->MondFitButton()}) {
        fit->click();
        if (!QTest::qWaitFor([window] { return !window->FitPanel()->Fitting(); }, 30000))
            return Fail("a fit did not end");
    }
    // The column scrolled to the whole result table, once the layout has taken its rows.
    auto* column = window->findChild<QScrollArea*>();
    QTableWidget* table = window->FitPanel()->FitTable();
    const auto tableInView = [column, table] {
        column->ensureWidgetVisible(table, 0, 0);
        return column->viewport()->rect().contains(QRect(table->mapTo(column->viewport(), QPoint()), table->size()));
    };
    if (!QTest::qWaitFor(tableInView, 10000))
        return Fail("the result table does not fit the column");
    // In front and framed as the window in use.
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return Fail("the SPARC window did not become active");

    if (!Take(*window, folder, QStringLiteral("sparc-window.png")))
        return Fail("cannot take sparc-window.png");
    window->Tabs()->setCurrentIndex(1);
    if (!Take(*window, folder, QStringLiteral("sparc-relation.png")))
        return Fail("cannot take sparc-relation.png");
    window->RelationCutBox()->setChecked(true);
    if (!Take(*window, folder, QStringLiteral("sparc-relation-cut.png")))
        return Fail("cannot take sparc-relation-cut.png");
    return 0;
}
