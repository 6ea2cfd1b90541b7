// SPDX-License-Identifier: GPL-3.0-or-later
// The task panel on the real window: a student's walk through the built-in lesson with the
// window's own controls, in both languages, each task ticked off by its check; what the panel
// may not do; progress; a teacher's task file, good and broken; and the lesson plan in docs/,
// whose numbers come from this walk.

#include "FormFixture.h"
#include "SparcFitPanel.h"
#include "SparcWindow.h"
#include "TaskPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace {

constexpr int FitTimeout = 60000;  // ms; a SPARC fit under the sanitizers
// Plot column 600 lies at 30 kpc.
constexpr int Column30Kpc = 600;

}  // namespace

class TaskPanelTest : public QObject, FormFixture {
    Q_OBJECT

    TaskPanel* panel() const { return form->Tasks(); }
    QString panelText(const QString& name) const { return FindControl<QLabel>(*panel(), name)->text(); }
    void clickPanel(const QString& name) { ClickLikeUser(FindControl<QAbstractButton>(*panel(), name)); }
    SparcWindow* sparc() const { return form->findChild<SparcWindow*>(); }

    void chooseTask(const std::string& id)
    {
        const auto& tasks = panel()->CurrentLesson().tasks;
        for (std::size_t row = 0; row < tasks.size(); ++row) {
            if (tasks[row].id == id) {
                auto* list = FindControl<QListWidget>(*panel(), "TaskList");
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(static_cast<int>(row))).center());
                return;
            }
        }
        QFAIL(("no task " + id).c_str());
    }

    void fitSparc(const char* galaxy, HaloKind halo)
    {
        QVERIFY(sparc()->SelectGalaxy(QString::fromLatin1(galaxy)));
        QComboBox* chooser = sparc()->HaloChooser();
        chooser->setCurrentIndex(chooser->findData(static_cast<int>(halo)));
        sparc()->FitPanel()->DarkMatterFitButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sparc()->FitPanel()->Fitting(), FitTimeout);
    }

    // What a student does for each task of the built-in lesson, after "Beginnen".
    std::map<std::string, std::function<void()>> Walks()
    {
        return {
            {"disk-alone",
             [this] {
                 clickAll({"Button1", "CheckBox1"});
                 // From beside the point, since a pointer already there would not move.
                 QTest::mouseMove(control("PaintBox1"), QPoint(Column30Kpc - 100, 300));
                 QTest::mouseMove(control("PaintBox1"), QPoint(Column30Kpc, 300));
             }},
            {"add-halo", [this] { click("Button3"); }},
            {"mass-budget", [this] { click("RadioButton3"); }},
            {"second-galaxy", [this] { click("BestFitButton"); }},
            {"mond-fit", [this] { clickAll({"GasCheckBox", "MondFitButton"}); }},
            {"side-by-side", [this] { click("BestFitButton"); }},
            {"dwarf-and-giant",
             [this] {
                 fitSparc("DDO154", HaloKind::Burkert);
                 fitSparc("NGC2841", HaloKind::Nfw);
             }},
            {"relation",
             [this] {
                 QTabBar* tabs = sparc()->Tabs()->tabBar();
                 QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
             }},
        };
    }

    // The lesson plan's template with the texts of the lesson and what each task showed.
    static QString LessonPlan(const QString& templ, const Lesson& lesson, std::string_view language,
                              const std::map<std::string, QString>& showed)
    {
        QString plan = templ;
        for (const Task& task : lesson.tasks) {
            const QString id = QString::fromStdString(task.id);
            const std::pair<const char*, const LessonText*> texts[] = {
                {"title", &task.title}, {"text", &task.text}, {"hint", &task.hint}};
            for (const auto& [key, text] : texts)
                plan.replace(QStringLiteral("{{%1:%2}}").arg(QLatin1String(key), id),
                             QString::fromStdString(text->In(language, "de")));
            plan.replace(QStringLiteral("{{check:%1}}").arg(id), QString::fromStdString(task.check.Text()));
            plan.replace(QStringLiteral("{{showed:%1}}").arg(id), showed.at(task.id));
        }
        return plan;
    }

private slots:
    void initTestCase() { UseGermanNumbers(); }

    void init()
    {
        UseLanguage(Language::German);
        QVERIFY(OpenForm());
    }

    void cleanup() { form.reset(); }

    // Every task of the built-in lesson is reached with the window's controls and ticked off
    // by its check, in either language; what it showed is the lesson plan's observation.
    void walkTheLesson_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addRow("German") << Language::German;
        QTest::addRow("English") << Language::English;
    }

    void walkTheLesson()
    {
        QFETCH(Language, language);
        UseLanguage(language);
        click("TasksButton");
        QVERIFY(panel() && panel()->isVisible());
        const auto walks = Walks();
        const Lesson& lesson = panel()->CurrentLesson();
        std::map<std::string, QString> showed;
        int done = 0;
        for (const Task& task : lesson.tasks) {
            const auto walk = walks.find(task.id);
            QVERIFY2(walk != walks.end(), ("no walk for " + task.id).c_str());
            chooseTask(task.id);
            QCOMPARE(panelText("TaskTitleLabel"), QString::fromStdString(task.title.In(Entry(language).code, "de")));
            QVERIFY2(!panel()->Done(task.id), task.id.c_str());
            clickPanel("TaskStartButton");
            walk->second();
            QTRY_VERIFY2(panel()->Done(task.id), task.id.c_str());
            ++done;
            QCOMPARE(panelText("TaskProgressLabel"),
                     language == Language::German ? QStringLiteral("%1 von %2 erledigt").arg(done).arg(lesson.tasks.size())
                                                  : QStringLiteral("%1 of %2 done").arg(done).arg(lesson.tasks.size()));
            // Every number the sentence names had a value when the task was done.
            const QString result = panelText("TaskResultLabel");
            QVERIFY2(!result.contains(QLatin1Char('{')) && !result.contains(QStringLiteral("–")), qPrintable(result));
            showed[task.id] = result.section(QStringLiteral(": "), 1);
        }
        QCOMPARE(FindControl<QProgressBar>(*panel(), "TaskProgressBar")->value(), done);

        // The lesson plan's expected observations are these sentences.
        const QString code = QString::fromLatin1(Entry(language).code);
        QFile templ(QStringLiteral(ROTATIONSKURVEN_DOCS "/lesson-plan.%1.md.in").arg(code));
        QVERIFY(templ.open(QIODevice::ReadOnly));
        const QString plan = LessonPlan(QString::fromUtf8(templ.readAll()), lesson, Entry(language).code, showed);
        QVERIFY2(!plan.contains(QStringLiteral("{{")), "a placeholder of the lesson plan names no task");
        QFile written(QStringLiteral(ROTATIONSKURVEN_DOCS "/lesson-plan.%1.md").arg(code));
        if (qEnvironmentVariableIsSet("ROTATIONSKURVEN_WRITE_LESSON_PLAN")) {
            QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
            written.write(plan.toUtf8());
        } else {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(written.readAll()) == plan,
                     "docs/lesson-plan is out of date: run this test with ROTATIONSKURVEN_WRITE_LESSON_PLAN=1");
        }
    }

    // Opening the panel, ticking tasks and "Beginnen" for the galaxy shown move no control; the
    // panel lies beside the layout, whose extent grows by it only while it is shown.
    void panelOnlyReads()
    {
        const QSize extent = form->Extent();
        click("Button3");
        const SliderPositions before = sliders();
        const int wipesBefore = wipes();
        click("TasksButton");
        QVERIFY(form->Extent().width() > extent.width());
        QCOMPARE(form->Extent().height(), extent.height());
        QVERIFY(!panel()->geometry().intersects(control("FitPanel")->geometry()));
        QVERIFY(!panel()->geometry().intersects(control("Panel2")->geometry()));
        QTRY_VERIFY(panel()->Done("add-halo"));
        chooseTask("add-halo");
        clickPanel("TaskStartButton");
        QVERIFY(sliders() == before);
        QCOMPARE(wipes(), wipesBefore);
        clickPanel("TaskCloseButton");
        QVERIFY(!panel()->isVisible());
        QVERIFY(!control<QAbstractButton>("TasksButton")->isChecked());
        QCOMPARE(form->Extent(), extent);
    }

    // "Löschen" keeps the ticks, "Zurücksetzen" takes them away; the panel closed and opened
    // again keeps them too.
    void progress()
    {
        click("TasksButton");
        click("Button3");
        QTRY_VERIFY(panel()->Done("add-halo"));
        click("Button4");
        QVERIFY(panel()->Done("add-halo"));
        click("TasksButton");
        click("TasksButton");
        QVERIFY(panel()->Done("add-halo"));
        clickPanel("TaskResetButton");
        QCOMPARE(panel()->DoneCount(), 0);
        QCOMPARE(panelText("TaskProgressLabel"), QStringLiteral("0 von 8 erledigt"));
        // Still met, but ticked again only when something changes.
        click("CheckBox1");
        QTRY_VERIFY(panel()->Done("add-halo"));
    }

    // The hint shows on request only.
    void hint()
    {
        click("TasksButton");
        auto* hint = FindControl<QLabel>(*panel(), "TaskHintLabel");
        QVERIFY(!hint->isVisible());
        clickPanel("TaskHintButton");
        QVERIFY(hint->isVisible());
        QVERIFY(!hint->text().isEmpty());
        chooseTask("add-halo");
        QVERIFY(!hint->isVisible());
    }

    // A teacher's file takes the place of the lesson; a broken one is refused with its line and
    // fault, and the lesson stays.
    void teacherFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fault");
        const QByteArray header = "format = rotationskurven-tasks 1\ntitle = Meine Stunde\n";
        QTest::addRow("good") << header + "[task gas]\ntitle = Gas\ntext = Hake das Gas an.\ncheck = gas\n" << QString();
        QTest::addRow("unknown quantity")
            << header + "[task x]\ntitle = X\ntext = Y\ncheck = chi2_per_pint < 1\n"
            << QStringLiteral("Zeile 6: Spalte 1 der Prüfung: „chi2_per_pint“ ist keine Größe, die das Programm kennt.");
        QTest::addRow("newer")
            << QByteArray("format = rotationskurven-tasks 7\n")
            << QStringLiteral("Zeile 1: Die Datei ist für Version 7 der Aufgabendateien geschrieben; dieses Programm "
                              "liest Version 1.");
        QTest::addRow("missing check") << header + "\n[task x]\ntitle = X\ntext = Y\n"
                                       << QStringLiteral("Zeile 4: Der Aufgabe fehlt „check“.");
    }

    void teacherFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stunde.tasks"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QCOMPARE(form->OpenTaskFile(path), fault);
        QVERIFY(panel()->isVisible());
        auto* list = FindControl<QListWidget>(*panel(), "TaskList");
        auto* faultLabel = FindControl<QLabel>(*panel(), "TaskFaultLabel");
        if (fault.isEmpty()) {
            QCOMPARE(list->count(), 1);
            QVERIFY(!faultLabel->isVisible());
            click("GasCheckBox");
            QTRY_VERIFY(panel()->Done("gas"));
        } else {
            QCOMPARE(list->count(), 8);
            QVERIFY(faultLabel->isVisible());
            QCOMPARE(faultLabel->text(), QStringLiteral("stunde.tasks wurde nicht geöffnet: ") + fault);
        }
        QCOMPARE(form->OpenTaskFile(dir.filePath(QStringLiteral("missing.tasks"))).isEmpty(), false);
    }
};

QTEST_MAIN(TaskPanelTest)
#include "task_panel_test.moc"
