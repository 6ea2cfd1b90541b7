// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool's language: --lang, or else the user's; the numbers keep the locale's
// decimal separator, and what scripts read stays the same in every language.
#include "ChartPicture.h"
#include "ExportFiles.h"
#include "ExportOptions.h"
#include "Language.h"
#include "SparcExport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pictures drawn here need widgets; one application lives for the whole test run.
class Application : public testing::Environment {
public:
    // Created here and not in the constructor: the environment object is made during static
    // initialisation, SetUp runs after main has started and before the first test.
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    // Ends the application while main is still running, ahead of the destruction of static
    // objects.
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are members
    // that outlive app_, which is declared last and reset first.
    int argc_ = 1;
    // Thirteen letters and the terminating zero. It is a writable array because argv takes char*
    // and not const char*.
    char name_[14] = "language-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// GoogleTest takes ownership of the environment and deletes it. The variable exists only so that
// its initialiser registers the environment before the tests run.
[[maybe_unused]] testing::Environment* const application = testing::AddGlobalTestEnvironment(new Application);

// What one run of the tool left behind. The status is the exit code, or -1 after a crash, a value
// that no case expects.
struct ToolRun {
    int status;
    QString out;
    QString err;
};

// The user's environment with `locale` as the only word on language and numbers.
QProcessEnvironment Locale(const QString& locale)
{
    // LANG has the lowest rank: LC_ALL, LC_MESSAGES and LC_NUMERIC override it, and LANGUAGE
    // overrides it for messages. If the machine running the tests had one of them set, the locale
    // asked for here would have no effect.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(name);
    environment.insert("LANG", locale);
    return environment;
}

// The default C.UTF-8 names no language, so the tool falls back to German, and its numbers get a
// decimal point.
ToolRun Export(const QStringList& arguments, const QString& locale = "C.UTF-8")
{
    QProcess process;
    process.setProcessEnvironment(Locale(locale));
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// One call and what it must print. An error case leaves out empty, which demands that standard
// output stays silent.
struct LanguageCase {
    const char* name;
    QStringList arguments;
    QString locale;
    int status;
    QStringList out;  // lines or parts of them, in this order; nothing at all when empty
    QString err;      // the whole of standard error
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class ToolLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(ToolLanguage, SpeaksTheLanguageAskedFor)
{
    const LanguageCase& c = GetParam();
    const ToolRun run = Export(c.arguments, c.locale);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_EQ(run.err, c.err);
    // The search for each part starts behind the previous match, so the parts must appear in the
    // listed order. A missing part leaves the start where it was, and the remaining ones are still
    // looked for.
    qsizetype from = 0;
    for (const QString& part : c.out) {
        const qsizetype at = run.out.indexOf(part, from);
        EXPECT_GE(at, 0) << "\"" << part.toStdString() << "\" in\n" << run.out.toStdString();
        from = at < 0 ? from : at + part.size();
    }
    if (c.out.isEmpty()) {
        EXPECT_EQ(run.out, QString());
    }
}

// Second line of the English errors about options. Errors about files, as in file_error and
// output_error, come without it.
const QString Hint = "Usage: rotationskurven-export --help\n";

// Words and numbers vary separately: the words follow --lang, else the user's language, else
// German, as for the French user; the decimal separator follows the locale alone. sparc_error
// shows that --lang also counts behind other options. The value "%2%1" looks like placeholders of
// QString::arg and must reach the message unchanged. An unknown --lang is reported in the user's
// language: German under C.UTF-8, English under en_US.
INSTANTIATE_TEST_SUITE_P(
    Export, ToolLanguage,
    testing::Values(
        LanguageCase{"help",
                     {"--lang", "en", "--help"},
                     "C.UTF-8",
                     0,
                     {"Usage: rotationskurven-export [options]\n",
                      "  --lang de|en                language of the output (default: the system's preferred one, "
                      "else de)\n",
                      "\nGalaxies from mass-model files (SPARC: Lelli, McGaugh & Schombert 2016, AJ 152, 157):\n"},
                     ""},
        LanguageCase{"german_help_names_the_option",
                     {"--help"},
                     "C.UTF-8",
                     0,
                     {"Aufruf: rotationskurven-export [Optionen]\n",
                      "  --lang de|en                Sprache der Ausgabe (Vorgabe: die bevorzugte des Systems, "
                      "sonst de)\n"},
                     ""},
        LanguageCase{"option_error",
                     {"--lang", "en", "--galaxy", "M33"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: unknown galaxy \"M33\"; possible: NGC 3198, NGC 6503, NGC 2403, "
                     "NGC 2903\n" + Hint},
        LanguageCase{"value_with_places_of_its_own",
                     {"--lang=en", "--halo-scale", "%2%1", "--sparc", "NGC3198"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: --halo-scale \"%2%1\" is not within 0.1 .. 300\n" + Hint},
        LanguageCase{"sparc_error",
                     {"--sparc", "all", "--lang", "en"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: --sparc all needs --best-fit or --mond-fit\n" + Hint},
        LanguageCase{"file_error",
                     {"--lang", "en", "--rotmod", "/nonexistent/a.dat"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: \"/nonexistent/a.dat\": cannot be read\n"},
        LanguageCase{"output_error",
                     {"--lang", "en", "--galaxy", "3198", "--json", "/"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: \"/\" is a directory, not a file\n"},
        LanguageCase{"summary",
                     {"--lang", "en", "--galaxy", "3198", "--positions", "100,-200,500,300"},
                     "C.UTF-8",
                     0,
                     {"NGC 3198, slider positions 100, -200, 500, 300, halo: isothermal sphere\n",
                      "Central surface density     1.00 kg/m²\n", "Mass distribution in billion solar masses\n",
                      "  Dark matter (within 30 kpc) 385.0\n", "Shares of the total mass\n",
                      "  Dark matter               –   (bar 460 px)\n", "Goodness of fit χ²/N = –\n",
                      "Note: The disk scale length must be greater than 0.\n"},
                     ""},
        LanguageCase{"sparc_summary",
                     {"--lang", "en", "--sparc", "NGC3198", "--halo", "nfw", "--best-fit"},
                     "C.UTF-8",
                     0,
                     {"NGC3198, 13.8 Mpc, 43 data points, halo: NFW profile\n", "Dark matter fitted:\n",
                      "  Scale radius (kpc) = ", "ΛCDM expects c200 = ", "MOND (rar):\n",
                      "Data: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157\n"},
                     ""},
        LanguageCase{"german_sparc_summary_names_the_profile",
                     {"--lang", "de", "--sparc", "UGC02953", "--halo", "einasto"},
                     "C.UTF-8",
                     0,
                     {"UGC02953, 16.5 Mpc, 115 Messpunkte, Halo: Einasto-Profil\n"},
                     ""},
        LanguageCase{"english_user", {"--galaxy", "3198"}, "en_US.UTF-8", 0,
                     {"slider positions", "Central surface density     1.38 kg/m²\n"}, ""},
        LanguageCase{"german_for_an_english_user", {"--lang", "de", "--galaxy", "3198"}, "en_US.UTF-8", 0,
                     {"Reglerstellungen", "Anfangsflächendichte        1.38 kg/m²\n"}, ""},
        LanguageCase{"english_words_german_numbers", {"--lang", "en", "--galaxy", "3198"}, "de_DE.UTF-8", 0,
                     {"Central surface density     1,38 kg/m²\n", "Goodness of fit χ²/N = "}, ""},
        LanguageCase{"french_user", {"--galaxy", "3198"}, "fr_FR.UTF-8", 0, {"Reglerstellungen"}, ""},
        LanguageCase{"unknown_language",
                     {"--lang", "fr", "--galaxy", "3198"},
                     "C.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: unbekannte Sprache \"fr\" für --lang (de oder en)\n"
                     "Aufruf: rotationskurven-export --help\n"},
        LanguageCase{"no_language_for_an_english_user",
                     {"--sparc", "NGC3198", "--lang="},
                     "en_US.UTF-8",
                     2,
                     {},
                     "rotationskurven-export: unknown language \"\" for --lang (de or en)\n" + Hint}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// JSON keys, curve names and CSV columns are for scripts: only the notices are words.
TEST(ToolLanguage, WritesWordsOnlyWhereTheWindowShowsThem)
{
    // The second position, -200, makes the disk scale non-positive, so there is a notice to
    // translate. With a valid position both outputs would be equal without proving anything about
    // the words.
    const QStringList classroom{"--galaxy", "3198", "--positions", "100,-200,500,300", "--components", "--mond"};
    const ToolRun german = Export(QStringList{"--lang", "de", "--json", "-"} + classroom);
    const ToolRun english = Export(QStringList{"--lang", "en", "--json", "-"} + classroom);
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    // take() removes the notices while returning them, so what remains in both objects must be
    // identical.
    QJsonObject de = QJsonDocument::fromJson(german.out.toUtf8()).object();
    QJsonObject en = QJsonDocument::fromJson(english.out.toUtf8()).object();
    EXPECT_EQ(de.take("notices").toArray(), QJsonArray{"Die Skalenlänge der Scheibe muss größer als 0 sein."});
    EXPECT_EQ(en.take("notices").toArray(), QJsonArray{"The disk scale length must be greater than 0."});
    // Text that does not parse gives an empty object, and two empty objects would compare equal
    // below.
    EXPECT_FALSE(en.isEmpty());
    EXPECT_EQ(en, de);

    // Outputs without notices: here the complete text must agree byte for byte. Checking the
    // status of the English run is enough, because a failed German run would have to print the
    // same non-empty text to pass.
    for (const QStringList& arguments :
         {classroom + QStringList{"--csv", "-"}, QStringList{"--sparc", "NGC7814", "--best-fit", "--json", "-"},
          QStringList{"--sparc", "NGC7814", "--mond-fit", "--csv", "-"}}) {
        const ToolRun inGerman = Export(QStringList{"--lang", "de"} + arguments);
        const ToolRun inEnglish = Export(QStringList{"--lang", "en"} + arguments);
        ASSERT_EQ(inEnglish.status, 0) << inEnglish.err.toStdString();
        EXPECT_FALSE(inEnglish.out.isEmpty());
        EXPECT_EQ(inEnglish.out, inGerman.out) << arguments.join(' ').toStdString();
    }
}

// The pictures: the tool draws in English what the window's own drawing gives in English, with
// titles and legend of their own.
struct PictureCase {
    // The arguments are std::string and not QString because EnglishPicture builds an argv from
    // them, with pointers into their characters.
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class TranslatedPicture : public testing::TestWithParam<PictureCase> {};

// Reports failures with EXPECT, since a fatal assertion cannot be used in a function that returns
// a value. A file that was not written gives a null image, which the calling test rejects. Both
// picture helpers convert to one pixel format, so that images are compared by their pixels and not
// by how the file was stored.
QImage ToolPicture(const std::vector<std::string>& arguments, const char* language, const QString& file)
{
    QStringList list{"--lang", language, "--png", file};
    for (const std::string& argument : arguments)
        list.push_back(QString::fromStdString(argument));
    const ToolRun run = Export(list);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

// The same picture drawn here, through the export library, in English.
QImage EnglishPicture(std::vector<std::string> arguments, const QString& file)
{
    // argv needs the program's name first. Both insertions come before the pointers are taken: a
    // later one could move the strings and leave argv dangling.
    arguments.insert(arguments.begin(), "export");
    arguments.insert(arguments.end(), {"--png", file.toStdString()});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The closing null pointer is customary for argv and is not counted: argc comes from the
    // arguments alone.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size());
    // The language is a setting of the whole process, so it is put back to German below. No path
    // leaves the function in between, and the expectations do not return early.
    UseLanguage(Language::English);
    std::string error;
    // Chooses between the SPARC export and the classroom export; the two picture cases take one
    // branch each.
    if (WantsSparc(argc, argv.data())) {
        EXPECT_EQ(RunSparcExport(argc, argv.data()), 0);
    } else {
        const ParseResult parsed = ParseOptions(argc, argv.data());
        const std::optional<ExportData> data = ComputeExport(parsed.options, error);
        EXPECT_TRUE(data && WriteOutputs(parsed.options, *data, error)) << error;
    }
    UseLanguage(Language::German);
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

// Compares two processes: the tool's picture must equal, pixel for pixel, the one drawn by the
// library inside this test.
TEST_P(TranslatedPicture, IsTheWindowsEnglishPicture)
{
    QTemporaryDir dir;
    const QImage english = ToolPicture(GetParam().arguments, "en", dir.filePath("en.png"));
    const QImage german = ToolPicture(GetParam().arguments, "de", dir.filePath("de.png"));
    ASSERT_FALSE(english.isNull());
    EXPECT_EQ(english, EnglishPicture(GetParam().arguments, dir.filePath("here.png")));
    // With equal sizes, the difference demanded next can only lie in the pixels. It shows that
    // --lang has an effect on the picture; an untranslated chart would fail there.
    ASSERT_EQ(english.size(), german.size());
    EXPECT_NE(english, german);
}

INSTANTIATE_TEST_SUITE_P(Export, TranslatedPicture,
                         testing::Values(PictureCase{"classroom", {"--galaxy", "3198", "--mode", "mass", "--components"}},
                                         PictureCase{"sparc", {"--sparc", "NGC3198", "--mond"}}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The mass chart's value title, spread over rows 94 .. 369 at the left edge, keeps its words
// apart in every language: each blank between words is wider than any between letters.
TEST(MassTitle, KeepsItsWordsApartInEveryLanguage)
{
    // Measures the drawn pixels: finds the rows with ink, collects the lengths of the blank
    // stretches between them, and demands a clear step between the gaps of words and those of
    // letters.
    for (const Language language : {Language::German, Language::English}) {
        UseLanguage(language);
        const QImage chart = DrawMassChart().convertToFormat(QImage::Format_RGB32);
        // Must be asked before the language is switched back, since the number of words belongs to
        // the translation in use. The German title has two blanks, hence three words.
        const int words = QCoreApplication::translate("ChartPicture", "Masse (Milliarden Sonnenmassen)").count(' ') + 1;
        UseLanguage(Language::German);
        // Rows with ink of the title, from its first letter at the bottom upwards.
        std::vector<bool> ink;
        // Goes a few rows beyond the title at both ends, so that its first and last letters are
        // caught in full.
        for (int row = 372; row >= 90; --row) {
            // A row has ink if at least one of its 30 leftmost pixels is darker than the middle
            // grey of 128; lighter edge smoothing does not count.
            bool dark = false;
            for (int x = 0; x < 30; ++x)
                dark = dark || qGray(chart.pixel(x, row)) < 128;
            ink.push_back(dark);
        }
        std::vector<int> blanks;
        // Cuts off the blank rows before the first letter and after the last one, which are margin
        // and not gaps. base() of the reverse search points one past the last row with ink.
        const auto first = std::find(ink.begin(), ink.end(), true);
        const auto last = std::find(ink.rbegin(), ink.rend(), true).base();
        int run = 0;
        for (auto it = first; it != last; ++it) {
            // A blank stretch is recorded when the next inked row ends it. Rows with ink directly
            // after one another add nothing.
            if (*it) {
                if (run > 0)
                    blanks.push_back(run);
                run = 0;
            } else {
                ++run;
            }
        }
        // Sorting through reverse iterators puts the widest gap first.
        std::sort(blanks.rbegin(), blanks.rend());
        const std::size_t wordGaps = static_cast<std::size_t>(words - 1);
        // Strictly more gaps than word gaps, so that blanks[wordGaps] exists and there is at least
        // one letter gap to compare with.
        ASSERT_GT(blanks.size(), wordGaps) << static_cast<int>(language);
        // The word gaps should be the widest ones. For the German title wordGaps is 2: blanks[0]
        // and blanks[1] are the word gaps, blanks[2] is the widest letter gap, and blanks[1] must
        // exceed it by at least 3 rows.
        EXPECT_GE(blanks[wordGaps - 1], blanks[wordGaps] + 3)
            << "language " << static_cast<int>(language) << ": the narrowest word gap is " << blanks[wordGaps - 1]
            << " px, the widest letter gap " << blanks[wordGaps] << " px";
    }
}

}  // namespace
