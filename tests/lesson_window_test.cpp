// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom window saves its setting and opens it again (Ctrl+S, Ctrl+O, the context menu,
// the command line), refuses a bad file with its fault and stays as it was; the language and the
// SPARC window's galaxy are remembered between runs.
#include "FormFixture.h"
#include "ParameterControl.h"
#include "PrivateSettings.h"
#include "Remembered.h"
#include "SettingFile.h"
#include "SparcFitPanel.h"
#include "SparcWindow.h"
#include "TaskPanel.h"

#include <QtTest>
#include <QtWidgets>
#include <QPrintDialog>

namespace {

// What the window shows of its setting.
struct Shown {
    SliderPositions positions;
    QStringList texts;  // parameter and budget boxes, fit lines
    QList<bool> checked;

    // Compares the positions, then the texts, then the check marks, so a single differing box
    // makes two states unequal.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// For QCOMPARE's message.
char* toString(const Shown& s)
{
    QStringList checked;
    for (const bool c : s.checked)
        checked << (c ? "x" : "-");
    // Qt Test frees this message with delete[], so it has to come from QTest::toString, which
    // allocates it that way. A checked button shows as x, an unchecked one as -, in the order of
    // CheckControls.
    return QTest::toString(QStringLiteral("%1,%2,%3,%4 %5 | %6")
                               .arg(s.positions.p1)
                               .arg(s.positions.p2)
                               .arg(s.positions.p3)
                               .arg(s.positions.p4)
                               .arg(checked.join(""), s.texts.join(" | ")));
}

// The order here is the order of Shown::texts. shown() takes whatever is not a QLineEdit for a
// QLabel without checking, so a name added here must belong to one of these two.
constexpr const char* TextControls[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                        "FitQualityLabel", "FitBoundLabel", "MondFitLabel", "MondBoundLabel"};
// A name added here has to belong to a QAbstractButton, since shown() asks it for isChecked().
constexpr const char* CheckControls[] = {"RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
                                         "RadioButton4", "RadioButton5", "RadioButton1", "RadioButton3",
                                         "CheckBox1", "GasCheckBox", "MondCheckBox"};

}  // namespace

// init() gives each test function a new form and cleanup() takes it away, but the settings and the
// temporary folder last for the whole run. The tests therefore save under different file names: a
// file left by an earlier one would satisfy QFile::exists() before anything was saved.
class LessonWindowTest : public QObject, private FormFixture {
    Q_OBJECT

    PrivateSettings settings_;
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir folder_;

    // Reads the widgets themselves and not the form's Setting(), so comparing two results covers
    // what a user would see, including the fit lines.
    Shown shown() const
    {
        Shown s{sliders(), {}, {}};
        for (const char* name : TextControls) {
            const QWidget* w = control(name);
            // The cast gives null for a label, and that null picks the label branch below.
            const auto* edit = qobject_cast<const QLineEdit*>(w);
            s.texts << (edit ? edit->text() : qobject_cast<const QLabel*>(w)->text());
        }
        for (const char* name : CheckControls)
            s.checked << control<QAbstractButton>(name)->isChecked();
        return s;
    }

    // Answers the file dialog the window opened as a user does: the file's name in its field
    // (pasted, so that no completion pops up), then Return.
    bool answerDialog(const QString& path)
    {
        QFileDialog* dialog = nullptr;
        // The dialog may appear only after the key press or trigger() has returned, so it is
        // looked up anew at each poll until it exists and is visible.
        if (!QTest::qWaitFor([&] { return (dialog = form->findChild<QFileDialog*>()) && dialog->isVisible(); }))
            return false;
        // This is the object name of the input field in Qt's own widget dialog; the helper depends
        // on that dialog and not on a native one of the platform.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name)
            return false;
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        // A name the dialog turns down keeps it open; the wait then runs out and the caller's
        // QVERIFY fails.
        return QTest::qWaitFor([&] { return !dialog->isVisible(); });
    }

    QString problemShown() const
    {
        // Looks once and does not wait. An empty result means that there is no box or that it is
        // hidden, so callers expecting a problem poll with QTRY_VERIFY.
        auto* box = form->findChild<QMessageBox*>("SettingProblem");
        return box && box->isVisible() ? box->text() : QString();
    }

    // Drags a slider's handle with the mouse by `pixels`, in steps, each handled as it comes.
    static void drag(QScrollBar* bar, int pixels)
    {
        // The press has to hit the handle; elsewhere on the bar it would page or jump instead of
        // starting a drag.
        const QPoint start = ThumbRect(bar).center();
        const QPoint along = bar->orientation() == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
        // Qt tells the button that changed from the buttons held after the event: a press has left
        // in both, a move has no changed button but left held, and the release has left changed
        // and nothing held.
        const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, bar->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A drag of 60 sends moves at 10, 20 and so on up to 60. A distance such as 25 sends 10
        // and 20 and reaches 25 with the release.
        for (int moved = 10; moved <= pixels; moved += 10) {
            send(QEvent::MouseMove, start + moved * along, Qt::NoButton, Qt::LeftButton);
            // Running the event loop between moves lets a history entry made too early show up,
            // where the one-step check in undoAndRedoEveryChange() would count it.
            QCoreApplication::processEvents();
        }
        send(QEvent::MouseButtonRelease, start + pixels * along, Qt::LeftButton, Qt::NoButton);
    }

    // Ctrl+P in the window, its print dialog answered with a PDF file's name and "Drucken":
    // the page's words, after checking that it is one A4 page in landscape.
    bool printToPdf(QWidget& window, const QString& pdf, QString& words)
    {
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QPrintDialog* dialog = nullptr;
        // The dialog is looked for below the given window, so the same helper serves the classroom
        // form and a separate SPARC window.
        if (!QTest::qWaitFor([&] { return (dialog = window.findChild<QPrintDialog*>()) && dialog->isVisible(); }))
            return false;
        auto* file = dialog->findChild<QLineEdit*>("filename");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // A name can be typed only while the output goes to a file. With the field disabled the
        // helper gives up before it presses the button.
        if (!file || !file->isEnabled() || !buttons)
            return false;
        file->setText(pdf);
        for (QAbstractButton* button : buttons->buttons()) {
            // Found by its role and not by its label, which depends on the language.
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        // QFileInfo reports size 0 for a missing file too, so this waits both for the file to
        // appear and for its first bytes. A new QFileInfo at each poll avoids a cached size.
        if (!QTest::qWaitFor([&] { return QFileInfo(pdf).size() > 0; }))
            return false;
        QProcess info;
        info.start("pdfinfo", {pdf});
        // If pdfinfo is not installed, the output stays empty, the patterns below do not match and
        // the helper returns false.
        info.waitForFinished(30000);
        const QString facts = QString::fromUtf8(info.readAllStandardOutput());
        // A4 on its side is 297 by 210 mm, at 72 points to the inch 841.89 by 595.28. The pattern
        // takes the width as 841 or 842 with optional decimals; a portrait page has the two
        // numbers swapped and fails.
        if (!facts.contains(QRegularExpression("Pages:\\s+1\\n")) ||
            !facts.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))) {
            qWarning() << facts;
            return false;
        }
        QProcess text;
        // With -layout the text keeps its place on the page, so a value and its unit stay side by
        // side for the search; the dash sends the text to standard output.
        text.start("pdftotext", {"-layout", pdf, "-"});
        text.waitForFinished(30000);
        words = QString::fromUtf8(text.readAllStandardOutput());
        return true;
    }

    // A lesson with something of everything: another galaxy, its NFW example, the components,
    // the gas, both fits and the MOND curve.
    void prepareLesson()
    {
        // The fits are clicked last, after the galaxy, the example and the gas have been chosen.
        clickAll({"RadioButton7", "Button6", "CheckBox1", "GasCheckBox", "BestFitButton", "MondFitButton"});
        // An empty label would mean that there is no MOND result to save or print. A failure here
        // leaves only this helper: the test counts as failed, but the calling function runs on.
        QVERIFY(!control<QLabel>("MondFitLabel")->text().isEmpty());
    }

private slots:
    void initTestCase()
    {
        // initTestCase() runs once before the first init(), so these preparations are in place
        // when the first form opens. If one fails, Qt Test runs none of the test functions.
        QVERIFY(settings_.Use());
        QVERIFY(folder_.isValid());
        UseGermanNumbers();
    }
    // Runs before every test function and again for every data row, so no row starts from the
    // state another one left.
    void init() { QVERIFY(OpenForm()); }
    void cleanup() { form.reset(); }

    void savedSettingOpensAsItWas_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("Ctrl+S and Ctrl+O") << true;
        QTest::newRow("the context menu") << false;
    }
    void savedSettingOpensAsItWas()
    {
        QFETCH(bool, byKeys);
        prepareLesson();
        const Shown before = shown();
        const QString path = folder_.filePath(byKeys ? "keys.json" : "menu.json");
        if (byKeys)
            QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        else
            form->findChild<QAction*>("SaveSettingAction")->trigger();
        // The key press and trigger() return while the dialog is still open. A dialog run by a
        // blocking exec() would hold the test up before this line.
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(QFile::exists(path));

        clickAll({"RadioButton6", "Button1"});
        // Without a visible difference, an opening that did nothing would pass the comparison
        // below.
        QVERIFY(shown() != before);
        if (byKeys)
            QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        else
            form->findChild<QAction*>("OpenSettingAction")->trigger();
        QVERIFY(answerDialog(path));
        // The setting may be applied after the dialog has closed, so the texts are polled first;
        // once they agree, the sliders and buttons must agree at once.
        QTRY_COMPARE(shown().texts, before.texts);
        QCOMPARE(shown(), before);
        QVERIFY(problemShown().isEmpty());
    }

    // The task panel's progress goes with the setting: a task done at a moment that has passed
    // (the read-out at 30 kpc) comes back done, with what it showed.
    void taskProgressGoesWithTheSetting()
    {
        click("TasksButton");
        TaskPanel* tasks = form->Tasks();
        clickAll({"Button1", "CheckBox1"});
        QTest::mouseMove(control("PaintBox1"), QPoint(500, 300));
        QTest::mouseMove(control("PaintBox1"), QPoint(600, 300));
        QTRY_VERIFY(tasks->Done("disk-alone"));
        // A copy, so it outlives the reset and can be compared with what the file brings back.
        const std::vector<TaskDone> done = tasks->Progress();
        // Takes the pointer off PaintBox1, so the later "done" has to come from the file and not
        // from a pointer resting at the read-out.
        QTest::mouseMove(control("Panel5"));
        const QString path = folder_.filePath("tasks.json");
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(QFile::exists(path));

        ClickLikeUser(FindControl<QAbstractButton>(*tasks, "TaskResetButton"));
        // Shows that the reset took effect; otherwise the progress found after opening would prove
        // nothing.
        QCOMPARE(tasks->DoneCount(), 0);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(tasks->Done("disk-alone"));
        QVERIFY(tasks->Progress() == done);
        QVERIFY(problemShown().isEmpty());
    }

    // The SPARC window's galaxy and model are part of the setting.
    void sparcWindowIsSavedAndOpened()
    {
        click("SparcButton");
        SparcWindow* sparc = form->findChild<SparcWindow*>();
        QVERIFY(sparc);
        QVERIFY(sparc->SelectGalaxy("UGC02953"));
        sparc->HaloChooser()->setCurrentIndex(2);
        sparc->MondBox()->click();
        const SparcLesson saved = sparc->Lesson();
        const QString path = folder_.filePath("sparc.json");
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(QFile::exists(path));
        // Galaxy and halo are both changed away from the saved lesson, so the opening has
        // something to restore.
        QVERIFY(sparc->SelectGalaxy("DDO154"));
        sparc->HaloChooser()->setCurrentIndex(0);
        QVERIFY(!(sparc->Lesson() == saved));
        // Qt matches a shortcut against the active window, so the form must be active again before
        // Ctrl+O is sent.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(sparc->Lesson() == saved);
    }

    // rotationskurven FILE opens it the same way.
    void commandLineOpensTheFile()
    {
        prepareLesson();
        const Shown before = shown();
        const QString path = folder_.filePath("command-line.json");
        // The result is true when there is a fault, hence the negation. Writing without the dialog
        // keeps this test to the opening side.
        QVERIFY(!WriteSettingFile(path, {form->Setting()}));
        clickAll({"RadioButton9", "Button3"});
        form->OpenSettingFile(path);
        // Compared without waiting: OpenSettingFile() has to be finished when it returns.
        QCOMPARE(shown(), before);
    }

    void badFileLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("fault");
        // Stops just before the version number, and each row adds the rest: "7}" makes a complete
        // object of version 7, while the "damaged" row leaves its braces open.
        const QByteArray head = R"({"format": "rotationskurven-setting", "version": )";
        QTest::newRow("damaged") << QByteArray(head + "1, \"classroom\": {") << "kein gültiges JSON";
        QTest::newRow("newer version") << QByteArray(head + "7}") << "Version 7 ist neuer";
        QTest::newRow("out of range") << QByteArray(head + R"(1, "classroom": {"positions": [138, 39, -2000, 105]}})")
                                      << "ScrollBar3 auf -2000 liegt nicht in -1000 .. 2500";
        QTest::newRow("wrong type") << QByteArray(head + R"(1, "classroom": {"mond": "ja"}})")
                                    << "classroom.mond: erwartet true oder false";
        QTest::newRow("unknown galaxy") << QByteArray(head + R"(1, "classroom": {"galaxy": "NGC 224"}})")
                                        << "classroom.galaxy: unbekannt \"NGC 224\"";
    }
    void badFileLeavesTheWindowAsItWas()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, fault);
        const QString path = folder_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing flushes the bytes to disk before the form reads them.
        file.close();
        prepareLesson();
        const Shown before = shown();
        // Read before and after the opening: an equal count shows that the bad file set off no
        // recompute, not even one ending in the same values.
        const int recomputes = wipes();
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(answerDialog(path));
        QTRY_VERIFY(problemShown().contains(fault));
        QVERIFY(problemShown().contains(path));
        QCOMPARE(shown(), before);
        QCOMPARE(wipes(), recomputes);
    }

    // Every kind of change is one step back and forth; a drag of a slider is one step however
    // far it goes, and a change after an undo drops what could have been redone.
    void undoAndRedoEveryChange()
    {
        const SliderPositions opened = sliders();
        const auto* history = form->findChild<QUndoStack*>("SettingHistory");
        click("Button1");  // "Start" is a step too: from the sliders' first positions to its own
        QTRY_COMPARE(history->count(), 1);
        // states[0] is the view after "Start", which is itself one history entry. So the history
        // is as long as this list: after the first step both count 2.
        QList<Shown> states{shown()};
        const auto step = [&](const std::function<void()>& change) {
            change();
            states << shown();
            // A change that shows nothing could not be told from a failed undo later on.
            QVERIFY(states.last() != states[states.size() - 2]);
            QTRY_COMPARE(history->count(), states.size());
        };
        step([&] { click("Button3"); });          // an example
        step([&] { click("CheckBox1"); });        // a view
        step([&] { click("RadioButton5"); });     // a profile
        step([&] { click("RadioButton8"); });     // a galaxy
        step([&] { click("BestFitButton"); });    // a fit
        // The mode goes there and back as two steps; the second is an entry of its own although it
        // returns to the earlier mode.
        step([&] { click("RadioButton3"); });     // the mode
        step([&] { click("RadioButton1"); });
        step([&] { drag(control<QScrollBar>("ScrollBar1"), 60); });
        auto* undo = form->findChild<QAction*>("UndoAction");
        QTRY_VERIFY(undo->isEnabled());
        // Eight steps follow "Start", so states holds nine views and the loop undoes eight times,
        // from states[7] down to states[0]. The index is signed, which lets it reach -1 and end
        // the loop.
        for (qsizetype k = states.size() - 2; k >= 0; --k) {
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
            QTRY_COMPARE(shown(), states[k]);
        }
        // The ninth undo takes back "Start" itself and empties the undo side.
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(sliders(), opened);
        QVERIFY(!undo->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(shown(), states[0]);
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(shown(), states[1]);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(shown(), states[2]);
        form->findChild<QAction*>("UndoAction")->trigger();  // the context menu's entry
        QTRY_COMPARE(shown(), states[1]);
        // Made after an undo, this change replaces the redo branch; undoing it leads back to
        // states[1] and not to a later view.
        click("GasCheckBox");
        QTRY_VERIFY(!form->findChild<QAction*>("RedoAction")->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(shown(), states[1]);
    }

    // Ctrl+P through Qt's print dialog into a PDF file: one A4 page in landscape with the
    // chart, its legend, the galaxy, the sliders' values with units, the budget and the fits.
    void printsOnePageToPdf()
    {
        prepareLesson();
        QString words;
        QVERIFY(printToPdf(*form, folder_.filePath("lesson.pdf"), words));
        // The values are read from the window at this moment, so the page is checked against what
        // the fits really gave.
        const QStringList expected{"NGC 6503", control<QLineEdit>("Edit1")->text() + " kg/m²",
                                   control<QLineEdit>("Edit3")->text() + " kg/m³", control<QLineEdit>("Edit5")->text(),
                                   "Gas (HI)", "Gesamt", "Messpunkte", "MOND", control<QLabel>("FitQualityLabel")->text(),
                                   control<QLabel>("MondFitLabel")->text()};
        for (const QString& word : expected)
            QVERIFY2(words.contains(word), qPrintable(word + " in\n" + words));
    }

    // The SPARC window steps back and forth through its galaxy, profile and sliders too.
    void sparcWindowUndoesItsChanges()
    {
        SparcWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto* history = window.findChild<QUndoStack*>("SettingHistory");
        const auto view = [&] { return window.Lesson(); };
        // Here views[0] is the state at opening, which is no step, so the history is one shorter
        // than the list: two views after the first step, one entry.
        QList<SparcLesson> views{view()};
        const auto step = [&](const std::function<void()>& change) {
            change();
            views << view();
            QVERIFY(!(views.last() == views[views.size() - 2]));
            QTRY_COMPARE(history->count(), views.size() - 1);
        };
        // The window may open with a remembered galaxy. Choosing that one again would change
        // nothing, so the other of the two is taken.
        step([&] { QVERIFY(window.SelectGalaxy(views[0].galaxy == "DDO154" ? "NGC3198" : "DDO154")); });
        // Wraps round among the first three entries, index 2 going to 0, so the choice differs
        // from the current one.
        step([&] { window.HaloChooser()->setCurrentIndex((window.HaloChooser()->currentIndex() + 1) % 3); });
        step([&] { window.MondBox()->click(); });
        QSlider* slider = window.ControlOf(FitParameter::UpsilonDisk)->Slider();
        step([&] {
            slider->setSliderDown(true);  // a drag: one step however far it goes
            for (int k = 0; k < 5; ++k) {
                slider->setSliderPosition(slider->sliderPosition() + 3);
                QCoreApplication::processEvents();
            }
            slider->setSliderDown(false);
        });
        for (qsizetype k = views.size() - 2; k >= 0; --k) {
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
            QTRY_VERIFY(view() == views[k]);
        }
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(view() == views[1]);
    }

    // The SPARC window prints its rotation curve with the result table likewise.
    void sparcWindowPrintsItsPlotAndResults()
    {
        SparcWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.SelectGalaxy("NGC3198"));
        window.FitPanel()->DarkMatterFitButton()->click();
        // The fit goes on after the click has returned; the results are read once it has ended,
        // within 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!window.FitPanel()->Fitting(), 30000);
        QString words;
        QVERIFY(printToPdf(window, folder_.filePath("sparc.pdf"), words));
        const QTableWidget& table = *window.FitPanel()->FitTable();
        // Keeps the loop below from passing on an empty or nearly empty table.
        QVERIFY(table.rowCount() > 3);
        QVERIFY2(words.contains("NGC3198"), qPrintable(words));
        for (int row = 0; row < table.rowCount(); ++row) {
            for (const int column : {0, 1}) {
                // A cell without an item counts as empty text, which any page contains.
                const QString cell = table.item(row, column) ? table.item(row, column)->text() : QString();
                QVERIFY2(words.contains(cell), qPrintable(cell + " in\n" + words));
            }
        }
    }

    void languageIsRemembered()
    {
        RememberLanguageChanges(*QCoreApplication::instance());
        UseLanguage(Language::English);
        QTRY_COMPARE(RememberedLanguage(), std::optional(Language::English));
        // The window's new entries follow the language too.
        for (const auto& [action, text] : {std::pair{"SaveSettingAction", "Save setting"}, {"OpenSettingAction", "Open setting"},
                                            {"UndoAction", "Undo"}, {"RedoAction", "Redo"}, {"PrintAction", "Print"}})
            QTRY_VERIFY2(form->findChild<QAction*>(action)->text().startsWith(text), action);
        // The language holds for the whole process, so it is set back for the test that follows.
        UseLanguage(Language::German);
        QTRY_COMPARE(RememberedLanguage(), std::optional(Language::German));
    }

    void sparcWindowOpensWithItsLastGalaxy()
    {
        {
            // The inner scope closes and destroys the first window before the second is made, so
            // the galaxy can reach the second only through what was remembered.
            SparcWindow window;
            QVERIFY(window.SelectGalaxy("DDO154"));
            window.close();
        }
        SparcWindow again;
        QVERIFY(again.Galaxy());
        QCOMPARE(again.Galaxy()->name, std::string("DDO154"));
    }
};

// Supplies main() with a QApplication. The .moc file has to be included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(LessonWindowTest)
#include "lesson_window_test.moc"
