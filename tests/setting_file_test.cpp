// SPDX-License-Identifier: GPL-3.0-or-later
// The setting file: what is saved opens as the same setting, and what is refused says why.
#include "SettingFile.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A setting as its test's name. In the setting's own namespace, where GoogleTest looks for it:
// otherwise the name would be the setting's bytes, pointers among them, and differ between the
// listing of the tests and their run.
static void PrintTo(const ClassroomSetting& s, std::ostream* os)
{
    *os << s.galaxy->name << ' ' << s.positions.p1 << ',' << s.positions.p2 << ',' << s.positions.p3 << ','
        << s.positions.p4 << ' ' << Entry(s.profile).keyword << (s.gas ? " gas" : "")
        << (s.mode == CurveMode::Mass ? " mass" : "") << (s.components ? " components" : "") << (s.mond ? " mond" : "")
        << (s.bestFit ? " best fit" : "") << (s.mondFit ? " MOND fit" : "");
}

namespace {

// The window's words here are German, as they are written.
ClassroomSetting Make(int galaxy, HaloProfile profile, bool gas, CurveMode mode, bool components, bool mond,
                      bool bestFit, bool mondFit)
{
    // The order of the steps matters: the fits are computed from the setting, so galaxy, profile,
    // positions and switches have to be in place before them.
    ClassroomSetting s;
    // Points into the program's own table of galaxies, so the setting does not own its galaxy and
    // settings can be compared by this address.
    s.galaxy = &Galaxies()[static_cast<std::size_t>(galaxy)];
    s.profile = profile;
    s.positions = Preset(*s.galaxy, profile);
    s.gas = gas;
    s.mode = mode;
    s.components = components;
    s.mond = mond;
    // Follows what a best fit means for the setting: its record is kept and the four positions
    // move to those it found. Without the move the record would not belong to the positions shown.
    if (bestFit) {
        s.bestFit = BestFitRecord(s);
        s.positions = s.bestFit->positions;
    }
    // Comes after the best fit, so with both switched on it is computed from a setting whose
    // positions are already the fitted ones. It leaves the positions as they are.
    if (mondFit)
        s.mondFit = MondFitRecord(s);
    return s;
}

class RoundTrip : public testing::TestWithParam<ClassroomSetting> {};

TEST_P(RoundTrip, OpensAsTheSettingSaved)
{
    const ClassroomSetting& saved = GetParam();
    // The inner braces make a LessonSetting of which only the classroom part is given; the SPARC
    // part and the task progress keep their defaults.
    const SettingRead read = ReadSettingText(SettingFileText({saved}));
    // Stops before the dereference below and shows the reader's own words for what it refused.
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    const ClassroomSetting& opened = read.lesson->classroom;
    // Compares addresses, so the reader must turn the saved name back into the same entry of the
    // table, not into a copy.
    EXPECT_EQ(opened.galaxy, saved.galaxy);
    EXPECT_EQ(opened.positions, saved.positions);
    EXPECT_EQ(opened.profile, saved.profile);
    EXPECT_EQ(opened.gas, saved.gas);
    EXPECT_EQ(opened.mode, saved.mode);
    EXPECT_EQ(opened.components, saved.components);
    EXPECT_EQ(opened.mond, saved.mond);
    // The records are optional: this holds when both are absent, or when both are present with
    // equal contents. A fit that was lost or invented on the way fails.
    EXPECT_EQ(opened.bestFit, saved.bestFit);
    EXPECT_EQ(opened.mondFit, saved.mondFit);
}

constexpr HaloProfile Iso = HaloProfile::Isothermal;
constexpr HaloProfile Nfw = HaloProfile::Nfw;
constexpr CurveMode Velocity = CurveMode::Velocity;
constexpr CurveMode Mass = CurveMode::Mass;

// Between them the cases cover the untouched default, four galaxies, both halo profiles and both
// curve modes, and the fits together, singly and not at all. The names come from PrintTo above,
// which follows the galaxy pointer, so a setting listed here must have one.
INSTANTIATE_TEST_SUITE_P(
    Settings, RoundTrip,
    testing::Values(ClassroomSetting{}, Make(0, Iso, false, Velocity, true, false, false, false),
                    Make(1, Nfw, true, Velocity, true, true, true, true), Make(2, Iso, false, Mass, false, false, true, false),
                    Make(3, Nfw, true, Velocity, false, true, false, true)),
    RowName());

TEST(SettingFile, KeepsTheSparcWindowsGalaxyAndModel)
{
    LessonSetting lesson;
    MassModel model;
    model.upsilonDisk = 0.8;
    // The Einasto halo is chosen because it uses a third number, the 0.3, beside density and
    // scale, so the whole set has to survive the file.
    model.halo = {HaloKind::Einasto, 0.003, 12, 0.3};
    model.interpolation = Interpolation::Simple;
    model.a0 = 1e-10;
    lesson.sparc = SparcLesson{"DDO154", model, true};
    const SettingRead read = ReadSettingText(SettingFileText(lesson));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    ASSERT_TRUE(read.lesson->sparc);
    EXPECT_EQ(*read.lesson->sparc, *lesson.sparc);
    // A lesson without a SPARC part must come back without one, rather than with a default galaxy
    // filled in.
    EXPECT_FALSE(ReadSettingText(SettingFileText({})).lesson->sparc);
}

// A fit made for another galaxy shows nothing, and is not saved.
TEST(SettingFile, KeepsOnlyTheFitsThatApply)
{
    ClassroomSetting s = Make(0, Iso, false, Velocity, false, true, true, true);
    // Swaps the galaxy but leaves both fit records from the first one in place, which is the state
    // the writer has to notice. The positions are left as well, so only the records are out of
    // step.
    s.galaxy = &Galaxies()[1];
    const SettingRead read = ReadSettingText(SettingFileText({s}));
    // The stale fits must not spoil the file: the rest of the setting still opens, and the two
    // records are simply absent.
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_FALSE(read.lesson->classroom.bestFit);
    EXPECT_FALSE(read.lesson->classroom.mondFit);
}

// The task panel's progress goes with the setting; a file without it leaves the panel's alone.
TEST(SettingFile, TaskProgress)
{
    // One task carries its sentence in two languages, with characters beyond ASCII, and the other
    // carries none. Both forms must come back equal and in the same order.
    const std::vector<TaskDone> done{{"add-halo", {{"de", "χ²/N = 0,60"}, {"en", "χ²/N = 0.60"}}}, {"relation", {}}};
    const SettingRead read = ReadSettingText(SettingFileText({ClassroomSetting{}, done}));
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_EQ(read.lesson->tasksDone, done);
    // nullopt means that no progress was recorded, which differs from an empty list saying that
    // nothing is done. The reader must keep the two apart, or opening such a file would clear the
    // panel.
    const SettingRead without = ReadSettingText(SettingFileText({ClassroomSetting{}, std::nullopt}));
    ASSERT_TRUE(without.lesson) << without.error.toStdString();
    EXPECT_FALSE(without.lesson->tasksDone);
}

// Text and message are UTF-8 literals; the message is matched as a part, so the words around it
// may change without breaking a case.
struct BadFile {
    const char* name;
    const char* text;
    const char* message;  // a part of the message that names the fault
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedWithTheirFault)
{
    const BadFile& f = GetParam();
    const SettingRead read = ReadSettingText(f.text);
    EXPECT_FALSE(read.lesson);
    // fromUtf8 is spelled out because several of the expected parts contain umlauts.
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(f.message))) << read.error.toStdString();
}

// Most cases have a valid format and version, so that the fault meant is the first one the reader
// meets. The limits are tested one step outside: 2501 where ScrollBar4 ends at 2500, and 0 where
// ScrollBar1 begins at 1. The best fit in "fit the program would not find" is well formed and in
// range; it is refused because the program compares it with what its own fit finds for that
// galaxy.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFiles,
    testing::Values(
        BadFile{"cut short", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"galaxy\": \"NGC 3198\"", "kein gültiges JSON"},
        BadFile{"empty", "", "kein gültiges JSON"},
        BadFile{"a list", "[1, 2]", "\"format\" ist nicht \"rotationskurven-setting\""},
        BadFile{"another program's", "{\"format\": \"other\", \"version\": 1}", "\"format\""},
        BadFile{"newer version", "{\"format\": \"rotationskurven-setting\", \"version\": 2}", "Version 2 ist neuer"},
        BadFile{"version as text", "{\"format\": \"rotationskurven-setting\", \"version\": \"1\"}", "\"version\""},
        BadFile{"version zero", "{\"format\": \"rotationskurven-setting\", \"version\": 0}", "\"version\""},
        BadFile{"section as a list", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": []}", "classroom: erwartet ein Objekt"},
        BadFile{"unknown galaxy", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"galaxy\": \"M 31\"}}", "classroom.galaxy: unbekannt \"M 31\""},
        BadFile{"galaxy as a number", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"galaxy\": 3198}}", "classroom.galaxy: erwartet einen Text"},
        BadFile{"position beyond its slider", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [138, 39, -233, 2501]}}",
                "ScrollBar4 auf 2501 liegt nicht in -600 .. 2500"},
        BadFile{"position below its slider", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [0, 39, -233, 105]}}",
                "ScrollBar1 auf 0 liegt nicht in 1 .. 450"},
        BadFile{"three positions", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [1, 2, 3]}}", "vier ganzen Zahlen"},
        BadFile{"fractional position", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [1.5, 2, 3, 4]}}", "vier ganzen Zahlen"},
        BadFile{"position as text", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [\"1\", 2, 3, 4]}}", "classroom.positions"},
        BadFile{"unknown halo", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"halo\": \"burkert\"}}", "möglich: isothermal, nfw"},
        BadFile{"unknown mode", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"mode\": \"speed\"}}", "classroom.mode: unbekannt"},
        BadFile{"gas as a number", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"gas\": 1}}", "classroom.gas: erwartet true oder false"},
        BadFile{"components as text", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"components\": \"yes\"}}", "classroom.components"},
        BadFile{"fit as a list", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"best_fit\": [1]}}", "classroom.best_fit: erwartet ein Objekt"},
        BadFile{"fit the program would not find",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"positions\": [1, 2, 3, 4], \"best_fit\": {\"halo\": \"isothermal\", "
                     "\"positions\": [1, 2, 3, 4]}}}",
                "classroom.best_fit: Beste Anpassung findet für diese Galaxie"},
        BadFile{"tasks as a number", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"tasks\": {\"done\": 5}}",
                "tasks.done: erwartet eine Liste von Aufgaben"},
        BadFile{"task without its name", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"tasks\": {\"done\": [{\"showed\": {}}]}}",
                "tasks.done: erwartet"},
        BadFile{"task of a bad name", "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"tasks\": {\"done\": [{\"id\": \"Add Halo\"}]}}",
                "tasks.done: erwartet"},
        BadFile{"sentence as a number",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"tasks\": {\"done\": [{\"id\": \"a\", \"showed\": {\"de\": 1}}]}}",
                "tasks.done: erwartet"},
        BadFile{"MOND fit out of range",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"classroom\": {\"mond_fit\": {\"halo\": \"nfw\", \"positions\": [999, 2, 3, 4]}}}",
                "classroom.mond_fit.positions"},
        BadFile{"unknown SPARC galaxy",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"sparc\": {\"galaxy\": \"NGC 9999\"}}",
                "sparc.galaxy: keine SPARC-Galaxie \"NGC 9999\""},
        BadFile{"SPARC parameter beyond its range",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"sparc\": {\"galaxy\": \"NGC3198\", "
                "\"parameters\": {\"upsilon_disk\": 2}}}",
                "sparc.parameters.upsilon_disk: 2 liegt nicht in 0.1 .. 1.5"},
        BadFile{"SPARC parameter as text",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"sparc\": {\"galaxy\": \"NGC3198\", "
                "\"parameters\": {\"halo_scale\": \"5\"}}}",
                "sparc.parameters.halo_scale: erwartet eine Zahl"},
        BadFile{"unknown SPARC halo",
                "{\"format\": \"rotationskurven-setting\", \"version\": 1, \"sparc\": {\"galaxy\": \"NGC3198\", "
                "\"halo\": \"hernquist\"}}",
                "sparc.halo: unbekannt \"hernquist\""}),
    RowName());

TEST(SettingFile, FilesThatCannotBeReadOrWrittenAreNamed)
{
    // Removes the folder and what is in it when the test ends, on a failed ASSERT too.
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.json");
    EXPECT_TRUE(ReadSettingFile(missing).error.contains(missing));
    // The folders on this path do not exist, so the write has to fail, and the message must give
    // the whole path.
    const QString folder = dir.filePath("no/such/folder/a.json");
    // Writing returns its problem, so an empty optional means success.
    const std::optional<QString> problem = WriteSettingFile(folder, {});
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(folder));
    const QString big = dir.filePath("big.json");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 << 20 is 2097152 bytes, or 2 MiB, of blanks. They hold no JSON value, so a reader that
    // parsed before looking at the size would complain of invalid JSON instead of the length.
    file.write(QByteArray(2 << 20, ' '));
    // Closing flushes what QFile still buffers; before that the file on disk could be shorter than
    // what was written.
    file.close();
    EXPECT_TRUE(ReadSettingFile(big).error.contains("zu groß"));
}

}  // namespace
