// SPDX-License-Identifier: GPL-3.0-or-later
// Task files and their checks: what a check means, how a faulty check or file is refused (with
// the place of the fault), the built-in lesson, and the quantities read from a snapshot.

#include "ClassroomSession.h"
#include "Lesson.h"
#include "LessonQuantities.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The names and kinds that the checks in these tests may use. The order matters: Values lists its
// values in the same one.
constexpr QuantityInfo Small[] = {
    {"x", QuantityKind::Number, "", 2, ""},
    {"name", QuantityKind::Text, "", 0, ""},
    {"f", QuantityKind::Flag, "", 0, ""},
};

// Values for the quantities in Small, matched by position. Most rows vary only x, so name and f
// have defaults, with f true.
QuantityValues Values(QuantityValue x, QuantityValue name = std::string("NGC 3198"), QuantityValue f = true)
{
    return {Small, {std::move(x), std::move(name), std::move(f)}};
}

// Parses a check that is expected to be valid. ADD_FAILURE only records the fault and its column;
// std::get then throws, which ends the test before a check that does not exist is used.
Check Parsed(std::string_view text)
{
    auto parsed = Check::Parse(text, Small);
    if (auto* fault = std::get_if<CheckFault>(&parsed))
        ADD_FAILURE() << text << ": fault at column " << fault->column << " (" << fault->detail << ")";
    return std::get<Check>(parsed);
}

// The first language is the one that keys without a tag stand for. "title = T" is thus the German
// title, and a "title[de]" after it counts as a duplicate.
constexpr std::string_view Languages[] = {"de", "en"};

// A file with one task around `task` lines, after a valid header.
std::string WithTask(std::string_view task)
{
    return "format = rotationskurven-tasks 1\n[task one]\ntitle = T\ntext = Do it.\n" + std::string(task);
}

}  // namespace

TEST(LessonCheck, Meaning)
{
    // Stands for a quantity that has no value at the moment, which is different from 0 or an empty
    // text.
    const std::monostate none;
    struct Case {
        std::string_view check;
        QuantityValues values;
        bool met;
    };
    // The arithmetic row tells grouping from the left from grouping from the right: 8 / 4 / 2 is 1
    // and not 4, and 7 - 2 - 1 is 4 and not 6. In the rows without a value a comparison is neither
    // true nor false, and "not" keeps it undecided. "f or x < 1" is still met because f alone
    // settles it, whereas "not f and x < 1" with f false needs the missing x.
    const Case cases[] = {
        {"x < 1.5", Values(1.2), true},
        {"x < 1.5", Values(1.5), false},
        {"x <= 1.5 and name == \"NGC 3198\"", Values(1.5), true},
        // Case and blanks do not count in texts.
        {"name == \"ngc3198\"", Values(0.0), true},
        {"name != \"NGC 2403\"", Values(0.0), true},
        {"abs(x - 30) <= 0.5", Values(30.4), true},
        {"abs(x - 30) <= 0.5", Values(29.4), false},
        {"1 + 2 * 3 == 7 and (1 + 2) * 3 == 9 and 8 / 4 / 2 == 1 and 7 - 2 - 1 == 4", Values(0.0), true},
        {"-x < 0 and --x > 0", Values(2.0), true},
        {"not f or x > 2", Values(1.0, std::string("a"), false), true},
        {"not f or x > 2", Values(1.0), false},
        {"f == true and not (f == false)", Values(0.0), true},
        {"x > 1 or x < 0 and f", Values(2.0, std::string("a"), false), true},  // and binds first
        {"2.5e1 == 25 and .5 == 0.5", Values(0.0), true},
        // A quantity without a value meets no comparison, and neither does its negation ...
        {"x < 1", Values(none), false},
        {"not (x < 1)", Values(none), false},
        {"f and x < 1", Values(none), false},
        // ... unless the other side decides.
        {"f or x < 1", Values(none), true},
        {"not f and x < 1", Values(none, std::string("a"), false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        // MetBy answers only yes or no, so an undecided check counts as not met.
        EXPECT_EQ(Parsed(c.check).MetBy(c.values), c.met);
    }
}

// The program runs in the user's locale, whose decimal mark may be a comma.
TEST(LessonCheck, DecimalPointInAnyLocale)
{
    // Copied into a string because the buffer that setlocale returns may be overwritten by the
    // next call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so skipping here needs no clean-up.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale here";
    // Both parsing and evaluation run under the German locale. A reader that follows the locale
    // would stop at the point and take 1.5 as 1, and 1.2 < 1 would not be met.
    const bool met = Parsed("x < 1.5").MetBy(Values(1.2));
    // The locale belongs to the whole process, so it is put back before the result is judged.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_TRUE(met);
}

TEST(LessonCheck, FaultsNameTheirPlace)
{
    using Kind = CheckFault::Kind;
    struct Case {
        std::string_view check;
        Kind kind;
        int column;
        std::string_view detail;
    };
    // Columns count from 1, and a fault at the end lies one past the last character: "x <" has
    // three characters and fails at 4. An unclosed text is reported at its opening quote, a type
    // mismatch at the operator and not at the operand. "abs(x < 1" misses its bracket before the
    // kind of its argument is looked at. A number too large for a double, such as 1e999, is
    // refused and does not become infinity.
    const Case cases[] = {
        {"x <", Kind::Syntax, 4, ""},
        {"x < 1 x", Kind::Syntax, 7, ""},
        {"x < 1 $", Kind::Syntax, 7, ""},
        {"name == \"NGC", Kind::Syntax, 9, "\""},
        {"(x < 1", Kind::Syntax, 7, ")"},
        {"abs(x < 1", Kind::Syntax, 10, ")"},
        {"y < 1", Kind::UnknownQuantity, 1, "y"},
        {"x < 1 and chi_2 > 0", Kind::UnknownQuantity, 11, "chi_2"},
        {"sqrt(x) < 1", Kind::UnknownFunction, 1, "sqrt"},
        {"name < \"b\"", Kind::TypeMismatch, 6, "<"},
        {"x == \"1\"", Kind::TypeMismatch, 3, "=="},
        {"f and x", Kind::TypeMismatch, 3, "and"},
        {"not x", Kind::TypeMismatch, 1, "not"},
        {"name + 1 > 0", Kind::TypeMismatch, 6, "+"},
        {"x", Kind::NotAFlag, 1, ""},
        {"x < 1e999", Kind::Syntax, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        const auto parsed = Check::Parse(c.check, Small);
        const auto* fault = std::get_if<CheckFault>(&parsed);
        // An assertion that ends the test, since the lines below dereference the pointer, which is
        // null if the check parsed after all.
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->column, c.column);
        // An empty detail in a row means that the detail is not compared, not that it has to be
        // empty.
        if (!c.detail.empty())
            EXPECT_EQ(fault->detail, c.detail);
    }
}

TEST(LessonFile, FaultsNameTheirLine)
{
    using Kind = LessonFault::Kind;
    struct Case {
        std::string name;
        std::string file;
        Kind kind;
        int line;
        std::string_view detail;
    };
    // Lines count from 1; 0 marks a fault of the file as a whole, such as no tasks or too large a
    // size. A missing key is reported at the task's heading, a repeated one at its second
    // occurrence. Which galaxies are known depends on the task's window: DDO154 is refused where
    // no window is named. The file that is too large consists of "#" alone and must be refused for
    // its size before anything is said about its missing format line.
    const Case cases[] = {
        {"empty", "", Kind::NoFormat, 1, ""},
        {"no format", "title = A\n", Kind::NoFormat, 1, ""},
        {"another format", "format = other 1\n", Kind::NoFormat, 1, ""},
        {"newer", "# made later\nformat = rotationskurven-tasks 2\n", Kind::NewerFormat, 2, "2"},
        {"no tasks", "format = rotationskurven-tasks 1\n", Kind::NoTasks, 0, ""},
        {"header key", "format = rotationskurven-tasks 1\ngalaxy = NGC 3198\n", Kind::UnknownKey, 2, "galaxy"},
        {"no equals", WithTask("check = f\nhello\n"), Kind::BadLine, 6, ""},
        {"stray indent", "format = rotationskurven-tasks 1\n\n  more\n", Kind::BadLine, 3, ""},
        {"bad heading", "format = rotationskurven-tasks 1\n[lesson]\n", Kind::BadLine, 2, ""},
        {"bad id", "format = rotationskurven-tasks 1\n[task Eins]\n", Kind::BadId, 2, "Eins"},
        {"same id", WithTask("check = gas\n[task one]\n"), Kind::DuplicateId, 6, "one"},
        {"unknown key", WithTask("chek = gas\n"), Kind::UnknownKey, 5, "chek"},
        {"language of a check", WithTask("check[en] = gas\n"), Kind::UnknownKey, 5, "check"},
        {"unknown language", WithTask("title[fr] = Tâche\n"), Kind::UnknownLanguage, 5, "fr"},
        {"twice", WithTask("text[en] = A\ntext[en] = B\n"), Kind::DuplicateKey, 6, "text[en]"},
        {"first language twice", WithTask("title[de] = U\n"), Kind::DuplicateKey, 5, "title[de]"},
        {"window", WithTask("window = sparc-galaxien\ncheck = gas\n"), Kind::UnknownWindow, 5, "sparc-galaxien"},
        {"galaxy", WithTask("galaxy = NGC 4000\ncheck = gas\n"), Kind::UnknownGalaxy, 5, "NGC 4000"},
        {"galaxy of its window", WithTask("galaxy = DDO154\ncheck = gas\n"), Kind::UnknownGalaxy, 5, "DDO154"},
        {"no check", WithTask(""), Kind::MissingKey, 2, "check"},
        {"no text", "format = rotationskurven-tasks 1\n[task one]\ntitle = T\ncheck = gas\n", Kind::MissingKey, 2,
         "text"},
        {"check", WithTask("check = gas and\n"), Kind::BadCheck, 5, ""},
        {"placeholder", WithTask("check = gas\nshows = {chi2} und {chi_2}\n"), Kind::UnknownPlaceholder, 6, "chi_2"},
        {"open placeholder", WithTask("check = gas\nshows = {chi2\n"), Kind::UnknownPlaceholder, 6, "chi2"},
        {"not UTF-8", WithTask("check = gas\nhint = \xe4\n"), Kind::NotUtf8, 6, ""},
        {"too large", std::string(LargestLessonFile + 1, '#'), Kind::TooLarge, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseLesson(c.file, Languages);
        const auto* fault = std::get_if<LessonFault>(&parsed);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->line, c.line);
        if (!c.detail.empty())
            EXPECT_EQ(fault->detail, c.detail);
    }
    // The column of a faulty check counts within the check's own text and not from the start of
    // the line: "gas and" has seven characters, so the missing operand is at 8. The blank line in
    // front is allowed.
    const auto check = ParseLesson(WithTask("\ncheck = gas and\n"), Languages);
    ASSERT_TRUE(std::holds_alternative<LessonFault>(check));
    EXPECT_EQ(std::get<LessonFault>(check).check.column, 8);
}

TEST(LessonFile, Texts)
{
    // Lines end in CR LF, and none of the CRs may reach a value. A line that begins with a blank
    // or a tab continues the value above it; its outer blanks are trimmed and one blank joins the
    // pieces, so three lines become "Eins, zwei drei". A check may be spread over lines in the
    // same way.
    const std::string file =
        "format = rotationskurven-tasks 1\r\n"
        "title = Stunde\r\n"
        "[task one]\r\n"
        "window = sparc\r\n"
        "galaxy = NGC2841\r\n"
        "title = Erste\r\n"
        "title[en] = First\r\n"
        "# a comment between the lines of a value ends nothing\r\n"
        "text = Eins,\r\n"
        "  zwei  \r\n"
        "\tdrei\r\n"
        "check = gas and\r\n"
        "   mond\r\n";
    const auto parsed = ParseLesson(file, Languages);
    ASSERT_TRUE(std::holds_alternative<Lesson>(parsed));
    const Lesson& lesson = std::get<Lesson>(parsed);
    // The title has no English form, so asking for "en" falls back to the second argument, "de".
    EXPECT_EQ(lesson.title.In("en", "de"), "Stunde");
    ASSERT_EQ(lesson.tasks.size(), 1u);
    const Task& task = lesson.tasks.front();
    EXPECT_EQ(task.window, TaskWindow::Sparc);
    EXPECT_EQ(task.galaxy, "NGC2841");
    // The line of a task is that of its heading, here the third.
    EXPECT_EQ(task.line, 3);
    EXPECT_EQ(task.title.In("en", "de"), "First");
    EXPECT_EQ(task.title.In("de", "de"), "Erste");
    EXPECT_EQ(task.text.In("en", "de"), "Eins, zwei drei");
    EXPECT_EQ(task.check.Text(), "gas and mond");
    // A hint may be left out; it is then empty and no fault.
    EXPECT_TRUE(task.hint.Empty());
}

TEST(LessonFile, BuiltInLesson)
{
    const auto parsed = ParseLesson(BuiltInLessonFile(), Languages);
    // The fault is fetched only if the assertion fails, so std::get cannot throw when the lesson
    // parsed.
    ASSERT_TRUE(std::holds_alternative<Lesson>(parsed)) << "line " << std::get<LessonFault>(parsed).line;
    const Lesson& lesson = std::get<Lesson>(parsed);
    EXPECT_GE(lesson.tasks.size(), 6u);
    EXPECT_LE(lesson.tasks.size(), 8u);
    for (const Task& task : lesson.tasks) {
        SCOPED_TRACE(task.id);
        // ParseLesson accepts a task without a hint or a translation, but the built-in lesson must
        // have all four texts in both languages. The keys are looked up directly because In would
        // hide a gap behind its fallback.
        for (const LessonText* text : {&task.title, &task.text, &task.hint, &task.shows}) {
            for (const std::string_view language : Languages)
                EXPECT_TRUE(text->byLanguage.contains(std::string(language))) << language;
        }
    }
}

// The quantities come from the snapshot the window shows, in the units they are listed with.
TEST(LessonQuantities, FromTheSnapshot)
{
    ClassroomSetting setting;
    setting.galaxy = FindGalaxy("NGC 2403");
    setting.components = true;
    setting.gas = true;
    // The fit works on the setting handed to it, so galaxy and gas are set first. Positions and
    // profile are then taken over from the record, which is what makes best_fit true below.
    setting.bestFit = BestFitRecord(setting);
    setting.positions = setting.bestFit->positions;
    setting.profile = setting.bestFit->profile;
    setting.mond = true;
    setting.mondFit = MondFitRecord(setting);
    const ClassroomSnapshot shot = Snapshot(setting);
    const std::vector<CurveSamples> samples = Samples(shot);
    constexpr int Column = 400;  // 20 kpc
    // The arguments hold pointers to the snapshot and the samples, so both are named variables
    // that outlive the call. The null pointer stands for no SPARC galaxy, which the last
    // expectations of this block rely on.
    const QuantityValues values =
        ValuesOf({&shot, true, Column, &samples, "info", nullptr, "curve"});
    // Gives NaN if the quantity is unknown, has no value or is not a number. NaN equals nothing,
    // so the comparison using it fails and the rest of the test still runs.
    const auto number = [&](std::string_view name) {
        const QuantityValue* value = values.Find(name);
        EXPECT_NE(value, nullptr) << name;
        return value && std::holds_alternative<double>(*value) ? std::get<double>(*value) : std::nan("");
    };
    // A curve's samples begin at its own column first, so the index is the distance from there.
    // Dividing by 1000 turns m/s into km/s, the unit of the read-out.
    const auto sampleAt = [&](std::string_view curve) {
        for (const CurveSamples& s : samples) {
            if (s.name == curve)
                return static_cast<double>(s.values[Column - s.first]) / 1000;
        }
        return std::nan("");
    };
    EXPECT_EQ(std::get<std::string>(*values.Find("galaxy")), "NGC 2403");
    EXPECT_EQ(std::get<std::string>(*values.Find("screen")), "info");
    EXPECT_TRUE(std::get<bool>(*values.Find("best_fit")));
    EXPECT_TRUE(std::get<bool>(*values.Find("mond_fit")));
    EXPECT_DOUBLE_EQ(number("chi2_per_point"), shot.total.quality->chi2PerPoint);
    // The reduced value divides by the points minus 4, and by the points minus 2 for MOND, while
    // chi2_per_point divides by all points. With 28 points that is 24, 26 and 28.
    EXPECT_DOUBLE_EQ(number("chi2_reduced"), shot.total.quality->chi2 / (shot.total.quality->points - 4));
    EXPECT_DOUBLE_EQ(number("mond_chi2_reduced"), shot.mond->quality->chi2 / (shot.mond->quality->points - 2));
    EXPECT_DOUBLE_EQ(number("readout_radius"), 20);
    // The numbers of the boxes are those the student reads, not the model's unrounded ones.
    EXPECT_EQ(FormatFixed(number("halo_mass"), 12, 1, ","), shot.texts.masses.halo);
    // Formatting the quantity again must give the text of the box digit for digit, with as many
    // decimals as the box shows.
    EXPECT_EQ(FormatFixed(number("disk_scale"), 12, 2, ","), shot.texts.parameters[1]);
    for (const std::string_view curve : {"disk", "halo", "total", "mond"})
        EXPECT_DOUBLE_EQ(number(std::string("readout_") + std::string(curve)), sampleAt(curve)) << curve;
    // The shares are whole percentages that must add up to exactly 100. Rounding each one alone
    // would not ensure that: three shares of 33.3, 33.3 and 33.4 would give 99.
    EXPECT_EQ(number("halo_share") + number("disk_share") + number("gas_share"), 100);
    // The share is a whole percentage and the masses are rounded as in their boxes, so the two can
    // agree only to about one percentage point.
    EXPECT_NEAR(number("halo_mass") / (number("halo_mass") + number("disk_mass") + number("gas_mass")),
                number("halo_share") / 100, 0.01);
    // Without a SPARC galaxy its name has no value, but the flag sparc_open does have one, false,
    // so a check can still use "not sparc_open".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*values.Find("sparc_galaxy")));
    EXPECT_FALSE(std::get<bool>(*values.Find("sparc_open")));

    // No read-out, no curves drawn: those quantities have no value.
    const QuantityValues cleared = ValuesOf({&shot, false, std::nullopt, &samples, "chart", nullptr, "curve"});
    for (const std::string_view name : {"readout_radius", "readout_disk", "chi2_per_point", "mond_chi2_reduced"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(*cleared.Find(name))) << name;
}

// A teacher finds every quantity in the README, by the name a check uses.
TEST(LessonQuantities, ListedInTheReadme)
{
    // The path comes from a macro that has to be defined when the tests are built.
    std::ifstream file(ROTATIONSKURVEN_README);
    std::stringstream readme;
    readme << file.rdbuf();
    // A file that cannot be opened reads as empty text. Stopping here gives one clear failure
    // instead of one for each quantity.
    ASSERT_FALSE(readme.str().empty());
    // The backticks on both sides make the name match whole: a mention of `chi2_per_point` does
    // not count as one of a shorter name within it.
    for (const QuantityInfo& quantity : LessonQuantities())
        EXPECT_NE(readme.str().find("`" + std::string(quantity.name) + "`"), std::string::npos) << quantity.name;
}
