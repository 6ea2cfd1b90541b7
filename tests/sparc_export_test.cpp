// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool with galaxies from mass-model files, as a script would use it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <fcntl.h>
#include <map>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// What a script sees of one run. Standard output stays as bytes because it may carry JSON, while
// standard error is decoded for searching the German messages.
struct ToolRun {
    int status;
    QByteArray out;
    QString err;
};

// Starts the real program in a process of its own, so that exit status and both streams are tested
// too. The arguments go as a list without a shell, so blanks and quotes reach the tool unchanged.
ToolRun Export(const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    // Waits up to two minutes instead of Qt's default of 30 seconds, since fitting the whole
    // catalogue can take a while. QProcess collects both streams meanwhile, so a long output does
    // not block the tool.
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// Comparing the sorted keys with a full list catches a key too many as well as one missing. The
// expected lists have to be in alphabetical order.
QStringList Keys(const QJsonObject& o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

TEST(SparcExport, JsonOfAGalaxyWithBothFits)
{
    // Mixes the two ways to give a value, --halo=nfw and --interpolation simple, and writes the
    // name with a blank; the answer below must carry the catalogue's spelling. The "-" sends the
    // JSON to standard output.
    const ToolRun run = Export({"--sparc", "NGC 2403", "--halo=nfw", "--best-fit", "--mond-fit",
                                "--interpolation", "simple", "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(Keys(json), (QStringList{"curves", "distance_mpc", "fit", "galaxy", "halo", "mond_fit",
                                       "observed", "parameters", "points"}));
    EXPECT_EQ(json["galaxy"].toString(), "NGC2403");
    EXPECT_DOUBLE_EQ(json["distance_mpc"].toDouble(), 3.16);
    EXPECT_EQ(json["halo"].toString(), "nfw");
    const int n = json["points"].toInt();
    EXPECT_EQ(n, 73);
    // The same five keys are there for each halo; a parameter that does not apply is null instead
    // of left out, so a script can rely on the shape.
    const QStringList parameterKeys{"einasto_alpha", "halo_density", "halo_scale", "upsilon_bulge", "upsilon_disk"};
    EXPECT_EQ(Keys(json["parameters"].toObject()), parameterKeys);
    EXPECT_TRUE(json["parameters"]["upsilon_bulge"].isNull());  // NGC 2403 has no bulge
    EXPECT_TRUE(json["parameters"]["einasto_alpha"].isNull());
    const QJsonArray observed = json["observed"].toArray();
    ASSERT_EQ(observed.size(), n);
    EXPECT_EQ(Keys(observed[0].toObject()), (QStringList{"error", "radius_kpc", "velocity"}));
    const QJsonObject curves = json["curves"].toObject();
    EXPECT_EQ(Keys(curves), (QStringList{"bulge", "disk", "gas", "halo", "mond", "radius_kpc", "total"}));
    EXPECT_TRUE(curves["bulge"].isNull());
    // The curves are sampled at the measured radii, one value for each observed point, which lets
    // the sums below pair them by index.
    EXPECT_EQ(curves["total"].toArray().size(), n);

    const QJsonObject fit = json["fit"].toObject();
    EXPECT_EQ(Keys(fit), (QStringList{"at_bound", "chi2", "dof", "errors", "free", "log10_errors", "parameters",
                                      "reduced_chi2"}));
    EXPECT_EQ(fit["free"].toArray(), (QJsonArray{"upsilon_disk", "halo_density", "halo_scale"}));
    // Degrees of freedom are points less free parameters: 73 - 3 = 70 here, and 73 - 1 = 72 for
    // the MOND fit, which frees the disk's value alone.
    EXPECT_EQ(fit["dof"].toInt(), n - 3);
    EXPECT_DOUBLE_EQ(fit["reduced_chi2"].toDouble(), fit["chi2"].toDouble() / (n - 3));
    // Υ fitted linearly has its 1σ in its unit; density and scale, searched in log10, in dex.
    EXPECT_EQ(Keys(fit["errors"].toObject()), (QStringList{"upsilon_disk"}));
    EXPECT_EQ(Keys(fit["log10_errors"].toObject()), (QStringList{"halo_density", "halo_scale"}));
    for (const QJsonValue& sigma : {fit["errors"]["upsilon_disk"], fit["log10_errors"]["halo_density"],
                                   fit["log10_errors"]["halo_scale"]})
        EXPECT_GT(sigma.toDouble(), 0);
    EXPECT_EQ(fit["parameters"].toObject(), json["parameters"].toObject());  // the curves show the fit
    // The total curve is the model's: its χ² is the fit's.
    double chi2 = 0;
    // Works out χ² again from the exported numbers, the sum of ((observed - total) / error)², so
    // that curve and fit cannot silently come from different parameters.
    for (int k = 0; k < n; ++k) {
        const double r = (observed[k]["velocity"].toDouble() - curves["total"][k].toDouble()) /
                         observed[k]["error"].toDouble();
        chi2 += r * r;
    }
    // The tolerance is relative, a billionth of χ² itself, to allow for rounding in the sum and on
    // the way through JSON.
    EXPECT_NEAR(chi2, fit["chi2"].toDouble(), 1e-9 * chi2);

    const QJsonObject mond = json["mond_fit"].toObject();
    EXPECT_EQ(mond["free"].toArray(), (QJsonArray{"upsilon_disk"}));
    EXPECT_EQ(mond["dof"].toInt(), n - 1);
    // The MOND fit has no halo, so the halo's parameters are null, although the run also fitted
    // one.
    EXPECT_TRUE(mond["parameters"]["halo_density"].isNull());
    // The same check against the other curve: "mond" must be drawn with the parameters of the MOND
    // fit, not with those of the halo fit.
    double mondChi2 = 0;
    for (int k = 0; k < n; ++k) {
        const double r = (observed[k]["velocity"].toDouble() - curves["mond"][k].toDouble()) /
                         observed[k]["error"].toDouble();
        mondChi2 += r * r;
    }
    EXPECT_NEAR(mondChi2, mond["chi2"].toDouble(), 1e-9 * mondChi2);
}

TEST(SparcExport, SettingsFromTheOptionsAndATeachersFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Meine.dat");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Lines end in "\r\n" as from a Windows editor. The sixth column is not zero, so the galaxy
    // has a bulge and --upsilon-bulge has something to act on.
    out.write("# Distance = 10 Mpc\r\n1 50 5 10 40 20 0 0\r\n2 70 5 12 50 15 0 0\r\n3 80 5 14 55 10 0 0\r\n");
    out.close();
    // With no fit asked for, the parameters must come out as they went in. The Einasto halo is
    // needed for --einasto-alpha to apply.
    const ToolRun run = Export({"--rotmod", file, "--halo", "einasto", "--upsilon-disk", "0.8",
                                "--upsilon-bulge=1.2", "--halo-density", "0.02", "--halo-scale", "4",
                                "--einasto-alpha", "0.3", "--a0", "1e-10", "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json["galaxy"].toString(), "Meine");
    const QJsonObject p = json["parameters"].toObject();
    EXPECT_DOUBLE_EQ(p["upsilon_disk"].toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(p["upsilon_bulge"].toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(p["halo_density"].toDouble(), 0.02);
    EXPECT_DOUBLE_EQ(p["halo_scale"].toDouble(), 4);
    EXPECT_DOUBLE_EQ(p["einasto_alpha"].toDouble(), 0.3);
    EXPECT_FALSE(json.contains("fit"));
    // The disk at Υ = 0.8: √0.8 · 40 km/s.
    EXPECT_NEAR(json["curves"]["disk"][0].toDouble(), std::sqrt(0.8) * 40, 1e-9);
}

TEST(SparcExport, AllGalaxiesAsOneTable)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("all.csv");
    // The decimal separator is set to a point so that the commas stand between cells alone and
    // each line can be split at them.
    const ToolRun run = Export({"--sparc", "all", "--halo", "burkert", "--best-fit", "--mond-fit",
                                "--decimal-separator", ".", "--csv", csv});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());  // no progress bar without a terminal
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends in a newline, so the split gives one empty piece at the end; the next line
    // takes it off and thereby checks that the newline is there.
    QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.takeLast(), "");
    // One line of titles and one for each of the 175 galaxies.
    ASSERT_EQ(lines.size(), 176);
    const QList<QByteArray> header = lines[0].split(',');
    EXPECT_EQ(header, (QList<QByteArray>{"galaxy", "points", "upsilon_disk", "upsilon_bulge", "halo_density",
                                         "halo_scale", "einasto_alpha", "chi2", "dof", "reduced_chi2",
                                         "mond_upsilon_disk", "mond_upsilon_bulge", "mond_chi2", "mond_dof",
                                         "mond_reduced_chi2", "upsilon_disk_error", "upsilon_bulge_error",
                                         "halo_density_error_dex", "halo_scale_error_dex", "einasto_alpha_error",
                                         "mond_upsilon_disk_error", "mond_upsilon_bulge_error"}));
    for (int k = 1; k < lines.size(); ++k) {
        const QList<QByteArray> cells = lines[k].split(',');
        ASSERT_EQ(cells.size(), header.size()) << lines[k].toStdString();
        const int n = cells[1].toInt();
        // An empty upsilon_bulge cell is how the table says that a galaxy has no bulge; the counts
        // below follow from it.
        const bool bulge = !cells[3].isEmpty();
        // The halo fit frees the disk, density and scale, and the bulge where there is one: 9
        // points without a bulge leave 6 degrees of freedom, with one 5.
        EXPECT_EQ(cells[8].toInt(), n - (bulge ? 4 : 3)) << lines[k].toStdString();
        // The MOND fit frees the disk and, where there is one, the bulge: the same 9 points leave
        // 8 or 7.
        EXPECT_EQ(cells[13].toInt(), n - (bulge ? 2 : 1)) << lines[k].toStdString();
        // The Burkert halo has no shape parameter, so the einasto_alpha cell is empty; the cell
        // for its error, column 19, is empty with it.
        EXPECT_TRUE(cells[6].isEmpty());
        EXPECT_TRUE(cells[19].isEmpty());  // α was held
        if (!bulge) {
            // Columns 16 and 21 are the bulge's errors in the two fits; without a bulge neither
            // has a value.
            EXPECT_TRUE(cells[16].isEmpty() && cells[21].isEmpty()) << lines[k].toStdString();
        }
    }
    EXPECT_TRUE(lines[1].startsWith("CamB,9,"));
}

// On a terminal the fits of the catalogue count up in one line redrawn in place, every count
// once and in order however the threads finish, and the line ends at the whole.
TEST(SparcExport, ProgressOnATerminal)
{
    termios raw{};
    cfmakeraw(&raw);  // no "\r\n" for "\n"
    int terminal = -1, side = -1;
    // A pair of connected terminal ends: the tool writes to one as its standard error and the test
    // reads the other. A pipe, as in Export, would not do, since the bar is not shown without a
    // terminal.
    ASSERT_EQ(::openpty(&terminal, &side, nullptr, &raw, nullptr), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child sends its table to /dev/null, so that only the bar reaches the terminal, and then
    // becomes the tool. _exit is reached only if that fails; it leaves without running the test
    // program's own cleanup a second time, and its 127 fails the status check below.
    if (child == 0) {
        ::dup2(side, STDERR_FILENO);
        ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::execl(EXPORT_TOOL, EXPORT_TOOL, "--sparc", "all", "--mond-fit", "--csv", "-", nullptr);
        ::_exit(127);
    }
    ::close(side);
    QByteArray shown;
    char buffer[4096];
    // Reads until the tool has closed its end, which Linux reports as an error instead of an end
    // of file, so both 0 and -1 stop the loop. This works because the parent closed its own copy
    // of that end. Reading comes before waitpid: with nobody reading, a full terminal buffer would
    // block the tool and both would wait for ever.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    ::close(terminal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A tool killed by a signal has no exit status to look at, so this is asked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    constexpr int Galaxies = 175, Width = 40;
    // Each redraw begins with "\r" to return to the start of the line, and a single "\n" ends the
    // whole.
    ASSERT_TRUE(shown.startsWith('\r') && shown.endsWith('\n')) << shown.toStdString();
    // Without the last newline and the first "\r" the split gives exactly one piece for each
    // redraw, with no empty ones at the ends.
    const QList<QByteArray> lines = shown.chopped(1).mid(1).split('\r');
    ASSERT_EQ(lines.size(), Galaxies);
    for (int done = 1; done <= Galaxies; ++done) {
        // Integer division rounds down: 1 of 175 fills 0 of the 40 places, 5 fill 1, 88 fill 20,
        // and only the last count fills them all.
        const int filled = done * Width / Galaxies;
        EXPECT_EQ(lines[done - 1], "[" + QByteArray(filled, '#') + QByteArray(Width - filled, '.') + "] " +
                                       QByteArray::number(done) + "/" + QByteArray::number(Galaxies));
    }
}

// The picture of the window's rotation curve: which curves it shows, told by their colours.
struct Picture {
    const char* name;
    QStringList arguments;
    QStringList shown;   // curve colours drawn, as names of the table below
    QStringList hidden;  // and not drawn
};

void PrintTo(const Picture& picture, std::ostream* os) { *os << picture.name; }

// Pixels near a colour; a curve across the plot gives thousands, a legend sample some hundred.
int PixelsNear(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds up the differences of the three channels. Against (0, 150, 200) a pixel of (10,
            // 160, 205) differs by 25 and counts, while (10, 160, 210) differs by 30 and does not.
            // The margin takes in slight smoothing but leaves out edges blended with the
            // background.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 30)
                ++count;
        }
    }
    return count;
}

class SparcPictures : public testing::TestWithParam<Picture> {};

TEST_P(SparcPictures, ShowTheCurvesAskedFor)
{
    // These have to agree with the colours the tool draws with; if one is changed there, its curve
    // is no longer found here.
    const std::map<QString, QColor> colours{{"gas", QColor(0, 150, 200)},   {"disk", QColor(200, 120, 0)},
                                            {"bulge", QColor(160, 60, 160)}, {"halo", QColor(40, 40, 200)},
                                            {"mond", QColor(0, 140, 0)},     {"errors", QColor(60, 60, 60)}};
    const Picture& p = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath("curve.png");
    // Without a runtime folder of its own Qt would warn on standard error.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    // The picture goes to a file, so both streams must stay empty: a warning on standard error
    // would disturb a script.
    const ToolRun run = Export(p.arguments + QStringList{"--png", file}, environment);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QImage image(file);
    // Also stops the test when the picture could not be loaded. An empty image has no pixels, and
    // the checks for hidden curves would then pass by themselves.
    ASSERT_EQ(image.size(), QSize(1600, 1120));
    // The two limits lie far apart, above 1500 for a drawn curve and below 100 for a hidden one,
    // so a few chance pixels from blended edges do not decide. at() throws on a name that is not
    // in the table, so a misspelt one cannot pass unnoticed.
    for (const QString& name : p.shown)
        EXPECT_GT(PixelsNear(image, colours.at(name)), 1500) << name.toStdString();
    for (const QString& name : p.hidden)
        EXPECT_LT(PixelsNear(image, colours.at(name)), 100) << name.toStdString();
}

// The first case shows what is drawn without further options: a halo but no MOND curve. In the
// second --mond-fit alone brings in the MOND curve, without --mond. In the third --halo none takes
// the halo away.
INSTANTIATE_TEST_SUITE_P(
    Galaxies, SparcPictures,
    testing::Values(
        Picture{"without_bulge", {"--sparc", "NGC3198"}, {"gas", "disk", "halo", "errors"}, {"bulge", "mond"}},
        Picture{"with_bulge_and_fits", {"--sparc", "NGC7814", "--best-fit", "--mond-fit"},
                {"gas", "disk", "bulge", "halo", "mond"}, {}},
        Picture{"mond_without_halo", {"--sparc", "DDO154", "--halo", "none", "--mond"}, {"gas", "disk", "mond"},
                {"halo", "bulge"}}),
    [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

struct BadCall {
    const char* name;
    // An "@" stands for the test's temporary folder, whose path is not known until the test runs.
    QStringList arguments;
    // A part of the message on standard error that names the cause, so that a call refused for
    // some other reason does not pass.
    const char* mentions;
};

void PrintTo(const BadCall& call, std::ostream* os) { *os << call.name; }

class SparcExportErrors : public testing::TestWithParam<BadCall> {};

TEST_P(SparcExportErrors, ExplainAndWriteNothing)
{
    const BadCall& c = GetParam();
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.dat"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("# Distance = 10 Mpc\n1 50 5 10 40 20 0 0\n2 70 0 12 50 15 0 0\n");
    bad.close();
    QStringList arguments = c.arguments;
    // Replaces each "@" in every argument, so "@a.json" becomes a file a.json in the temporary
    // folder.
    arguments.replaceInStrings("@", dir.path() + "/");
    const ToolRun run = Export(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
    // The bad.dat written above must still be the one file in the folder. Hidden files count too,
    // so a temporary file left behind by a broken-off write is found as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// In "unwritable" the CSV could be written and the JSON cannot; the CSV must not stay behind
// either. In "forgotten_value" --json takes the next word as its file name, and the message shows
// this as --json=--csv. In "negative_value" the -1 must be read as the value of --halo-scale and
// refused for its range, not mistaken for an option.
INSTANTIATE_TEST_SUITE_P(
    Calls, SparcExportErrors,
    testing::Values(
        BadCall{"bad_file", {"--rotmod", "@bad.dat", "--json", "@a.json"}, "bad.dat\", Zeile 3, Spalte 3 (errV)"},
        BadCall{"missing_file", {"--rotmod", "@none.dat", "--json", "@a.json"}, "none.dat\": kann nicht gelesen"},
        BadCall{"unknown_galaxy", {"--sparc", "M31", "--json", "@a.json"}, "M31"},
        BadCall{"both_sources", {"--sparc", "NGC3198", "--rotmod", "@bad.dat"}, "nicht beide"},
        BadCall{"halo", {"--sparc", "NGC3198", "--halo", "moore", "--json", "@a.json"}, "burkert"},
        BadCall{"upsilon_range", {"--sparc", "NGC3198", "--upsilon-disk", "2", "--json", "@a.json"}, "0.1 .. 1.5"},
        BadCall{"not_a_number", {"--sparc", "NGC3198", "--halo-scale", "weit", "--json", "@a.json"}, "weit"},
        BadCall{"forgotten_value", {"--sparc", "NGC3198", "--json", "--csv", "@a.csv"}, "--json=--csv"},
        BadCall{"flag_with_value", {"--sparc", "NGC3198", "--best-fit=yes"}, "nimmt keinen Wert"},
        BadCall{"unknown_option", {"--sparc", "NGC3198", "--components"}, "\"--components\" für Galaxien aus Dateien"},
        BadCall{"missing_value", {"--sparc", "NGC3198", "--halo"}, "--halo braucht einen Wert"},
        BadCall{"empty_file_name", {"--sparc", "NGC3198", "--csv=", "--json", "@a.json"}, "--csv braucht einen Dateinamen"},
        BadCall{"negative_value", {"--sparc", "NGC3198", "--halo-scale", "-1", "--json", "@a.json"}, "\"-1\" liegt nicht in"},
        BadCall{"all_without_fit", {"--sparc", "all", "--csv", "@a.csv"}, "--best-fit"},
        BadCall{"unwritable", {"--sparc", "NGC3198", "--csv", "@a.csv", "--json", "@no/dir/a.json"}, "a.json"},
        BadCall{"unwritable_picture", {"--sparc", "NGC3198", "--png", "@no/dir/a.png"}, "a.png"},
        BadCall{"picture_on_standard_output", {"--sparc", "NGC3198", "--png", "-"}, "--png"},
        BadCall{"picture_of_all", {"--sparc", "all", "--best-fit", "--png", "@a.png"}, "--png"},
        BadCall{"two_separators", {"--sparc", "NGC3198", "--decimal-separator", ",,", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"quote_separator", {"--sparc", "NGC3198", "--decimal-separator", "\"", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"control_separator", {"--sparc", "NGC3198", "--decimal-separator", "\r", "--csv", "@a.csv"}, "Dezimaltrennzeichen"}),
    [](const testing::TestParamInfo<BadCall>& info) { return std::string(info.param.name); });

}  // namespace
