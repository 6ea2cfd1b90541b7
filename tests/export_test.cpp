// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool as a script would use it.
#include "TestNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration to the program. ExportInto passes it on, so the spawned tool sees
// the environment of the test.
extern char** environ;

namespace {

// What one run left behind. Standard output stays as raw bytes, since it may be a JSON or CSV
// document that has to be checked as written; the messages are decoded for searching.
struct ToolRun {
    int status;
    QByteArray out;
    QString err;
};

// Runs the tool without a shell, so quotes, blanks and control characters in the arguments arrive
// unchanged. An empty folder means the working directory of the test itself.
ToolRun Export(const QStringList& arguments, const QString& folder = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    process.waitForFinished(60000);
    // A crash becomes -1 and so cannot be mistaken for an exit code of the tool.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// Reads to the end of the file; on a FIFO this waits until the writer closes it. A file that
// cannot be opened gives a text that no expectation matches, and not an empty array that could
// pass for an empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The fatal assertions leave this helper only; the calling test goes on.
void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

// Uses lstat, so a symbolic link is reported as itself and not as its target. If the path does not
// exist, the zeroed struct remains, and its mode is of no file type.
struct stat Stat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// How the tool's standard output is set up: a full device, closed, a pipe whose reader is gone.
enum class BrokenOutput { Full, Closed, ReaderGone };

// Runs the tool with its standard output broken; returns the exit status (-1 for a signal)
// and what it wrote to standard error.
std::pair<int, QString> ExportInto(BrokenOutput output, const QStringList& arguments)
{
    // storage owns the bytes and argv points into them. The pointers are taken in a second loop,
    // once storage has stopped growing, because a reallocation could invalidate them.
    std::vector<QByteArray> storage{QByteArray(EXPORT_TOOL)};
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // One pipe carries the tool's messages back, the other is for ReaderGone: its read end is
    // closed before the tool starts, so even the first write finds no reader.
    int errors[2];
    int pipeEnds[2];
    if (::pipe(errors) != 0 || ::pipe(pipeEnds) != 0)
        return {-2, "no pipe"};
    ::close(pipeEnds[0]);
    // This device can be opened normally, but each write to it fails as on a disk without space.
    const int full = ::open("/dev/full", O_WRONLY);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child before the tool starts; the test's own standard output and
    // error are untouched.
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    // Closed means that descriptor 1 does not exist at all in the tool, unlike the other two
    // cases, where it exists and writing to it fails.
    if (output == BrokenOutput::Closed)
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, output == BrokenOutput::Full ? full : pipeEnds[1],
                                         STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent then closes its own copies of the descriptors. The write end of the error pipe
    // matters most: as long as it is open here, the loop below would never see the end of the
    // messages.
    posix_spawn_file_actions_destroy(&actions);
    ::close(errors[1]);
    ::close(pipeEnds[1]);
    ::close(full);
    QByteArray message;
    char buffer[4096];
    // Reads to the end before waiting for the process. The other way round, a tool with more
    // messages than the pipe holds would block while the test waits for it.
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(errors[0]);
    int status = 0;
    // If the spawn failed there is no child, and the short circuit keeps waitpid from being called
    // with the initial pid 0, which would mean any child of the process group.
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return {-2, "not started"};
    // A tool killed by SIGPIPE ends up as -1 and therefore fails the test, which wants the regular
    // error status 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(message)};
}

TEST(ExportTool, JsonOfTheIsothermalExample)
{
    const ToolRun run = Export({"--galaxy", "3198", "--preset", "isothermal", "--components",
                            "--decimal-separator", ",", "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError);

    // QJsonObject returns its keys sorted, hence the alphabetical list. Comparing the whole list
    // also shows that "gas" and "mond_fit" are absent unless asked for.
    EXPECT_EQ(json.keys(), (QStringList{"bars", "components", "curves", "fit", "galaxy", "halo",
                                        "mode", "notices", "positions", "texts"}));
    EXPECT_EQ(json["fit"].toObject()["points"].toInt(), 28);
    EXPECT_EQ(json["galaxy"].toString(), "NGC 3198");
    EXPECT_EQ(json["positions"].toArray(), (QJsonArray{138, 39, -233, 105}));
    EXPECT_EQ(json["halo"].toString(), "isothermal");
    EXPECT_EQ(json["mode"].toString(), "velocity");
    EXPECT_TRUE(json["components"].toBool());
    const QJsonObject texts = json["texts"].toObject();
    // The texts of Edit1 to Edit8 in this order. The commas come from --decimal-separator, so the
    // result does not depend on the locale of the machine.
    const QStringList expected{"1,38", "2,63", "7,75E-22", "6,41", "28,7", "81 %", "19 %", "126,0"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(texts[QString("Edit%1").arg(k + 1)].toString(), expected[k]) << k;
    // The bars agree with the shares in Edit6 and Edit7: 151 of 151 + 35 = 186 is 81 %, and 35 of
    // 186 is 19 %.
    EXPECT_EQ(json["bars"].toObject()["Shape1"].toInt(), 151);
    EXPECT_EQ(json["bars"].toObject()["Shape2"].toInt(), 35);
    EXPECT_TRUE(json["notices"].toArray().isEmpty());

    const QJsonArray curves = json["curves"].toArray();
    ASSERT_EQ(curves.size(), 3);
    const char* names[] = {"disk", "halo", "total"};
    const char* colours[] = {"#ff0000", "#0000ff", "#000000"};
    const int widths[] = {1, 1, 2};
    // Pairs of column and pixel row from the start, the rise and the flat end of the curve. Rows
    // count downwards, so a smaller number is a higher velocity.
    const int totalRows[][2] = {{1, 460}, {10, 375}, {50, 195}, {100, 122}, {626, 118}};
    for (int k = 0; k < 3; ++k) {
        const QJsonObject curve = curves[k].toObject();
        EXPECT_EQ(curve["name"].toString(), names[k]);
        EXPECT_EQ(curve["pen"].toObject()["color"].toString(), colours[k]);
        EXPECT_EQ(curve["pen"].toObject()["width"].toInt(), widths[k]);
        EXPECT_EQ(curve["first"].toInt(), 1);
        EXPECT_EQ(curve["rows"].toArray().size(), 626);
    }
    // Columns count from 1, as "first" says, but the array from 0: column 626 is the last element,
    // rows[625].
    const QJsonArray rows = curves[2].toObject()["rows"].toArray();
    for (const auto& [column, row] : totalRows)
        EXPECT_EQ(rows[column - 1].toInt(), row) << column;
}

TEST(ExportTool, BestFitAndMondComparison)
{
    const ToolRun run = Export({"--galaxy", "NGC 6503", "--preset", "nfw", "--best-fit", "--mond",
                            "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json["halo"].toString(), "nfw");
    // A best fit that did nothing would report exactly these positions.
    EXPECT_NE(json["positions"].toArray(), (QJsonArray{130, -82, -446, 552}));
    const QJsonObject fit = json["fit"].toObject();
    EXPECT_EQ(fit["points"].toInt(), 31);
    // This value is divided by the number of points, 31, whereas "mond_fit" after --mond-fit
    // divides by the degrees of freedom, as GasAndMondFit checks.
    EXPECT_DOUBLE_EQ(fit["reduced_chi2"].toDouble(), fit["chi2"].toDouble() / 31);
    const ToolRun example = Export({"--galaxy", "NGC 6503", "--preset", "nfw", "--json", "-"});
    const QJsonObject exampleFit = QJsonDocument::fromJson(example.out).object()["fit"].toObject();
    // Less or equal, because a fit may at best find the example itself again; being worse than it
    // is what must not happen.
    EXPECT_LE(fit["chi2"].toDouble(), exampleFit["chi2"].toDouble());
    EXPECT_TRUE(json["mond_fit"].isObject());
    const QJsonArray curves = json["curves"].toArray();
    ASSERT_FALSE(curves.isEmpty());
    EXPECT_EQ(curves.last().toObject()["name"].toString(), "mond");
}

// Adds the JSON output to a call and parses it. A failed run is reported but does not stop the
// test; the object is then empty and the expectations on its members fail as well.
QJsonObject JsonOf(const QStringList& arguments)
{
    const ToolRun run = Export(arguments + QStringList{"--json", "-"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

// Keeps the order of the array, so a comparison with a list also checks the order of the curves.
QStringList CurveNames(const QJsonObject& json)
{
    QStringList names;
    for (const QJsonValue& curve : json["curves"].toArray())
        names << curve.toObject()["name"].toString();
    return names;
}

// "Gas (HI)" and "MOND anpassen" of the window, for each classroom galaxy.
class GasAndMondFit : public testing::TestWithParam<const char*> {};

TEST_P(GasAndMondFit, FitsTheDiskWithTheGasAndReportsTheDegreesOfFreedom)
{
    // Works with five runs: the start, the fit with gas, its starting point with gas but without a
    // fit, the fit without gas, and that last fit's disk with the gas added.
    const QString galaxy = GetParam();
    const QJsonObject start = JsonOf({"--galaxy", galaxy});
    const QJsonObject json = JsonOf({"--galaxy", galaxy, "--gas", "--mond-fit", "--components"});
    EXPECT_EQ(CurveNames(json), (QStringList{"disk", "halo", "gas", "total", "mond"}));
    const QJsonObject gas = json["gas"].toObject();
    EXPECT_TRUE(gas["mass"].toString().toDouble() > 0) << gas["mass"].toString().toStdString();
    EXPECT_TRUE(gas["share"].toString().endsWith(" %"));
    EXPECT_GT(gas["bar"].toInt(), 1);

    const QJsonObject fit = json["mond_fit"].toObject();
    EXPECT_EQ(fit.keys(), (QStringList{"at_bound", "chi2", "dof", "points", "positions", "reduced_chi2"}));
    const int n = start["fit"].toObject()["points"].toInt();
    EXPECT_EQ(fit["points"].toInt(), n);
    // Two parameters are fitted, the disk's two positions: the 28 points of NGC 3198 leave 26
    // degrees of freedom.
    EXPECT_EQ(fit["dof"].toInt(), n - 2);
    EXPECT_DOUBLE_EQ(fit["reduced_chi2"].toDouble(), fit["chi2"].toDouble() / (n - 2));
    EXPECT_TRUE(fit["at_bound"].toArray().isEmpty());
    // MOND's own disk; the sliders stay where they were, and MOND's fit keeps their halo.
    const QJsonArray p = fit["positions"].toArray();
    EXPECT_EQ(json["positions"].toArray(), start["positions"].toArray());
    EXPECT_EQ(p[2], start["positions"].toArray()[2]);
    EXPECT_EQ(p[3], start["positions"].toArray()[3]);

    // The fit improves on its start, and it fits with the gas: the disk the fit without gas
    // finds is worse with the gas added, and worse still without it.
    const double chi2 = fit["chi2"].toDouble();
    // The same model with MOND merely drawn, at the positions the fit starts from. The comparison
    // is strict: a fit that returned its starting point would fail.
    const QJsonObject atStart = JsonOf({"--galaxy", galaxy, "--gas", "--mond"});
    EXPECT_LT(chi2, atStart["mond_fit"].toObject()["chi2"].toDouble());
    const QJsonObject withoutGas = JsonOf({"--galaxy", galaxy, "--mond-fit"});
    EXPECT_FALSE(withoutGas.contains("gas"));
    // Turns the positions found without gas into the comma-separated form of --positions, so that
    // the next run can take them over unchanged.
    QStringList positions;
    for (const QJsonValue& position : withoutGas["mond_fit"].toObject()["positions"].toArray())
        positions << QString::number(position.toInt());
    const QJsonObject gasAdded = JsonOf({"--galaxy", galaxy, "--gas", "--mond", "--positions", positions.join(',')});
    EXPECT_LT(chi2, gasAdded["mond_fit"].toObject()["chi2"].toDouble());
    // If the gas were ignored in the fit, both fits would find the same disk and the same chi2,
    // and this strict comparison would fail.
    EXPECT_LT(chi2, withoutGas["mond_fit"].toObject()["chi2"].toDouble());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, GasAndMondFit, testing::Values("3198", "6503", "2403", "2903"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The parameter alone would name the cases by bare numbers; the
                             // prefix makes them readable in a test filter.
                             return "NGC" + std::string(info.param);
                         });

// One way of calling the tool and the CSV header it must give once --gas is added.
struct GasOutput {
    const char* name;
    QStringList arguments;
    const char* header;  // of the CSV
};

void PrintTo(const GasOutput& output, std::ostream* os) { *os << output.name; }

class GasOutputs : public testing::TestWithParam<GasOutput> {};

// The gas is a curve of its own where the window draws one, and counts in the budget.
TEST_P(GasOutputs, CsvColumnAndSummaryRows)
{
    const GasOutput& c = GetParam();
    const ToolRun csv = Export(c.arguments + QStringList{"--gas", "--csv", "-"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    // Compares the complete first line, so a column too many or in the wrong place fails as well.
    EXPECT_EQ(csv.out.left(csv.out.indexOf('\n')), c.header);
    const ToolRun summary = Export(c.arguments + QStringList{"--gas", "--decimal-separator", ","});
    ASSERT_EQ(summary.status, 0) << summary.err.toStdString();
    // Twice: one row among the masses and one among the shares. The blanks behind the name
    // restrict the search to padded table rows. This holds for each mode, including those whose
    // CSV has no gas column.
    EXPECT_EQ(summary.out.count("  Gas (HI)  "), 2) << summary.out.toStdString();
    // The counterpart: without --gas the summary does not mention it.
    EXPECT_EQ(Export(c.arguments).out.count("Gas (HI)"), 0);
}

// In velocity mode the gas column appears along with --components; in mass mode it is there
// without that option, like disk and halo.
INSTANTIATE_TEST_SUITE_P(
    Modes, GasOutputs,
    testing::Values(
        GasOutput{"velocity", {"--galaxy", "2403"}, "radius_kpc,total_km_s"},
        GasOutput{"components", {"--galaxy", "2403", "--components"},
                  "radius_kpc,disk_km_s,halo_km_s,gas_km_s,total_km_s"},
        GasOutput{"mond_fit", {"--galaxy", "6503", "--mond-fit"}, "radius_kpc,total_km_s,mond_km_s"},
        GasOutput{"mass", {"--galaxy", "2903", "--preset", "nfw", "--mode", "mass"},
                  "radius_kpc,disk_1e9_msun,halo_1e9_msun,gas_1e9_msun,total_1e9_msun"}),
    [](const testing::TestParamInfo<GasOutput>& info) { return std::string(info.param.name); });

TEST(ExportTool, CsvAndPngFilesOfTheMassCurves)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("masses.csv");
    const QString png = dir.filePath("chart.png");
    const ToolRun run = Export({"--galaxy", "NGC 2903", "--preset", "nfw", "--mode", "mass",
                            "--decimal-separator", ".", "--csv", csv, "--png", png});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines[0], "radius_kpc,disk_1e9_msun,halo_1e9_msun,total_1e9_msun");
    // lines[0] is the header, so the index equals the column. One column is 0.05 kpc: column 1 is
    // at 0.05, and column 626 at 626 * 0.05 = 31.3.
    EXPECT_TRUE(lines[1].startsWith("0.05,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].split(',').at(2).isEmpty());  // no halo sample at the first column
    EXPECT_FALSE(lines[2].split(',').at(2).isEmpty());
    EXPECT_TRUE(lines[626].startsWith("31.3,")) << lines[626].toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(700, 520));
    EXPECT_TRUE(QFile::permissions(png) & QFileDevice::ReadGroup);  // not the temporary's 0600
    // Counts hidden files too, so a temporary file left behind would make it more than the CSV and
    // the PNG.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A call the tool must refuse, and a piece of text its message has to contain. An "@" in the
// arguments stands for the test's temporary folder.
struct BadCall {
    const char* name;
    QStringList arguments;
    const char* mentions;
};

void PrintTo(const BadCall& call, std::ostream* os) { *os << call.name; }

class ExportErrors : public testing::TestWithParam<BadCall> {};

TEST_P(ExportErrors, ExplainAndWriteNothing)
{
    const BadCall& c = GetParam();
    QTemporaryDir dir;
    QStringList arguments = c.arguments;
    // "@a.json" becomes a path inside the folder, while a lone "@" becomes the folder itself,
    // which serves the case where a directory is given as the output file.
    arguments.replaceInStrings("@", dir.path() + "/");
    // The folder is also the working directory, so a file written under a relative name, such as
    // one called "--components", would be counted below.
    const ToolRun run = Export(arguments, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// Several rows pair the faulty option with a valid output such as "@a.json": the error must be
// found before that file appears. In "unwritable" the CSV could be written and just the JSON
// cannot, and still neither may remain. A name of 256 letters is one more than usual file systems
// allow; the longest permitted one has a test of its own further down.
INSTANTIATE_TEST_SUITE_P(
    Calls, ExportErrors,
    testing::Values(
        BadCall{"position", {"--positions", "138,39,-233,2501", "--json", "@a.json"}, "-600 .. 2500"},
        BadCall{"huge", {"--positions", "99999999999999999999,1,1,1", "--json", "@a.json"}, "1 .. 450"},
        BadCall{"count", {"--positions", "1,2,3", "--json", "@a.json"}, "vier"},
        BadCall{"galaxy", {"--galaxy", "M31", "--json", "@a.json"}, "M31"},
        BadCall{"empty galaxy", {"--galaxy", "", "--json", "@a.json"}, "NGC 6503"},
        BadCall{"option", {"--colour", "red"}, "--colour"},
        BadCall{"missing value", {"--json"}, "--json"},
        BadCall{"directory", {"--json", "@"}, "Verzeichnis"},
        BadCall{"unwritable", {"--csv", "@a.csv", "--json", "@no/such/dir/a.json"}, "a.json"},
        BadCall{"option as file name", {"--csv", "--components"}, "--csv=--components"},
        BadCall{"help as file name", {"--json", "--help"}, "--json=--help"},
        BadCall{"value of a flag", {"--mond=yes", "--json", "@a.json"}, "--mond"},
        BadCall{"value of the gas", {"--gas=on", "--json", "@a.json"}, "--gas"},
        BadCall{"value of the MOND fit", {"--mond-fit=2", "--json", "@a.json"}, "--mond-fit"},
        BadCall{"empty file name", {"--json=", "--csv", "@a.csv"}, "--json braucht einen Dateinamen"},
        BadCall{"negative position as a value", {"--positions", "-601,1,1,1", "--json", "@a.json"}, "\"-601\" von ScrollBar1"},
        BadCall{"picture on standard output", {"--png", "-", "--json", "@a.json"}, "--png"},
        BadCall{"same file twice", {"--json", "@same", "--csv", "@same"}, "same"},
        BadCall{"same file by another name", {"--json", "@same", "--csv", "@./same"}, "same"},
        BadCall{"name too long", {"--json", "@" + QString(256, 'n')}, "nnnn"},
        BadCall{"two separators", {"--decimal-separator", ",,", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"letter and comma", {"--decimal-separator", "a,", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"carriage return", {"--decimal-separator", "\r", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"quote", {"--decimal-separator", "\"", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"exponent letter", {"--decimal-separator", "e", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"C1 control", {"--decimal-separator", "\u0085", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"empty separator", {"--decimal-separator=", "--csv", "@a.csv"}, "Dezimaltrennzeichen"},
        BadCall{"PNG under a JPEG name", {"--png", "@chart.jpg", "--json", "@a.json"}, "verlangt JPEG"},
        BadCall{"SVG under a PNG name", {"--svg", "@chart.PNG", "--json", "@a.json"}, "--svg schreibt SVG"},
        BadCall{"PDF under an SVG name", {"--pdf", "@chart.svg"}, "verlangt SVG"},
        BadCall{"SPARC PNG under a JPEG name", {"--sparc", "NGC3198", "--png", "@c.jpeg"}, "verlangt JPEG"},
        BadCall{"surface density beyond the slider", {"--sigma0", "4.6", "--json", "@a.json"}, "0.01 .. 4.5 kg/m²"},
        BadCall{"halo scale below the slider", {"--halo-scale", "-2", "--json", "@a.json"}, "ScrollBar4"},
        BadCall{"disk scale as a word", {"--disk-scale", "lang", "--json", "@a.json"}, "\"lang\""},
        BadCall{"setting file missing", {"--setting", "@none.json", "--json", "@a.json"}, "none.json"},
        BadCall{"unknown background", {"--background", "black", "--png", "@a.png"}, "designed, white"}),
    RowName());

// Without the SPARC files there is no gas: a message says which data is missing, and nothing
// is written.
class GasWithoutData : public testing::TestWithParam<std::tuple<const char*, const char*, const char*>> {};

TEST_P(GasWithoutData, IsRefused)
{
    const auto& [shipped, galaxy, mentions] = GetParam();
    QTemporaryDir data;
    // An empty name leaves the data folder empty. Otherwise one galaxy's file is there and a
    // different galaxy is asked for, so the folder is usable but the needed file is missing.
    if (*shipped) {
        ASSERT_TRUE(QFile::copy(QString(SPARC_DIR "/") + shipped, data.filePath(shipped)));
    }
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the tool to the folder prepared above in place of the full data.
    environment.insert("ROTATIONSKURVEN_SPARC_DIR", data.path());
    const ToolRun run = Export({"--galaxy", galaxy, "--gas", "--json", "a.json"}, dir.path(), environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(mentions)) << run.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The same call without --gas succeeds, so the refusal was due to the gas alone. It comes last
    // because it writes a.json into the folder that had to be empty until here.
    EXPECT_EQ(Export({"--galaxy", galaxy, "--json", "a.json"}, dir.path(), environment).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, GasWithoutData,
                         testing::Values(std::tuple{"", "3198", "--gas: SPARC-Daten"},
                                         std::tuple{"NGC3198_rotmod.dat", "2903", "NGC2903"}),
                         [](const auto& info) { return *std::get<0>(info.param) ? "other_galaxy" : "empty"; });

TEST(ExportTool, SeparatorThatIsNotUtf8IsRefused)
{
    // QProcess would pass the argument as UTF-8; the shell passes the bare byte 0xFF.
    QTemporaryDir dir;
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    // The word after the script becomes $0, which spares quoting the tool's path inside the
    // script. The doubled backslash is for C++; printf receives \377, the octal form of 0xFF.
    shell.start("/bin/sh", {"-c", "\"$0\" --decimal-separator \"$(printf '\\377')\" --json out.json",
                            EXPORT_TOOL});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_TRUE(shell.readAllStandardError().contains("Dezimaltrennzeichen"));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.json")));
}

TEST(ExportTool, WideSeparatorGivesValidJsonAndCsv)
{
    // This separator takes two bytes in UTF-8, so code that handled it as a single char would cut
    // it in half and produce an invalid document.
    const ToolRun json = Export({"--preset", "isothermal", "--decimal-separator", "\u066B", "--json", "-"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    QJsonParseError parseError;
    const QJsonObject texts = QJsonDocument::fromJson(json.out, &parseError).object()["texts"].toObject();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError);
    EXPECT_EQ(texts["Edit1"].toString(), "1\u066B38");
    const ToolRun csv = Export({"--decimal-separator", "\u066B", "--csv", "-"});
    const QList<QByteArray> lines = csv.out.split('\n');
    // The separator is not the comma between the fields, so the radius stays in one piece when the
    // line is split.
    EXPECT_EQ(lines[1].split(',').first(), "0\u066B05");
}

// With "=" the value cannot be confused with an option, so "--x" becomes a file name. As a
// separate argument, a value with two dashes is refused; see "option as file name" among the
// errors.
TEST(ExportTool, AttachedValueMayStartWithDashes)
{
    QTemporaryDir dir;
    const ToolRun run = Export({"--json=--x", "--galaxy=2903"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(Contents(dir.filePath("--x"))).object()["galaxy"].toString(), "NGC 2903");
}

// Qt must neither read the tool's arguments nor need a display for the picture.
class ExportPlatforms : public testing::TestWithParam<const char*> {};

TEST_P(ExportPlatforms, PictureWithoutDisplay)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Asks for platforms that cannot work here: two without the display they need, and one that
    // does not exist. The tool has to draw its picture regardless.
    environment.insert("QT_QPA_PLATFORM", GetParam());
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // "-platform" is an option Qt applications normally take for themselves, together with the
    // word after it. Here it has to remain the name of the JSON file.
    const ToolRun run = Export({"--json", "-platform", "--png", "chart.png"}, dir.path(), environment);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath("chart.png")).size(), QSize(700, 520));
    EXPECT_EQ(QJsonDocument::fromJson(Contents(dir.filePath("-platform"))).object()["galaxy"].toString(), "NGC 3198");
}

INSTANTIATE_TEST_SUITE_P(Environment, ExportPlatforms, testing::Values("xcb", "wayland", "nonsense"), RowName());

// Pairs a broken output with the arguments of a call; an empty list stands for the plain summary.
class ExportBrokenOutput : public testing::TestWithParam<std::pair<BrokenOutput, QStringList>> {};

void PrintTo(const ExportBrokenOutput::ParamType& param, std::ostream* os)
{
    *os << static_cast<int>(param.first) << ": " << param.second.join(' ').toStdString();
}

std::string BrokenOutputName(const testing::TestParamInfo<ExportBrokenOutput::ParamType>& info)
{
    // Indexed by the value of BrokenOutput, so the order must follow the enumeration.
    static const char* const outputs[] = {"full", "closed", "reader_gone"};
    const QStringList& arguments = info.param.second;
    // mid(2) drops the two dashes, which are not allowed in test names: Full with "--json" becomes
    // "full_json", Closed without arguments "closed_summary".
    return std::string(outputs[static_cast<int>(info.param.first)]) + "_" +
           (arguments.isEmpty() ? std::string("summary") : arguments.first().mid(2).toStdString());
}

TEST_P(ExportBrokenOutput, IsAnErrorWithAMessage)
{
    const auto& [output, arguments] = GetParam();
    const auto [status, message] = ExportInto(output, arguments);
    // Status 2 also excludes the two special values of ExportInto: -1 for death by a signal and -2
    // for a tool that never started.
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(message.contains("kann nicht geschrieben werden")) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ExportBrokenOutput,
    testing::Values(std::pair{BrokenOutput::Full, QStringList{"--json", "-"}},
                    std::pair{BrokenOutput::Full, QStringList{"--csv", "/dev/stdout"}},
                    std::pair{BrokenOutput::Full, QStringList{}},
                    std::pair{BrokenOutput::Full, QStringList{"--help"}},
                    std::pair{BrokenOutput::Closed, QStringList{"--json", "-"}},
                    std::pair{BrokenOutput::Closed, QStringList{}},
                    std::pair{BrokenOutput::ReaderGone, QStringList{"--csv", "-"}},
                    std::pair{BrokenOutput::ReaderGone, QStringList{"--help"}}),
    BrokenOutputName);

TEST(ExportTargets, DevicesFifosAndStandardOutputAreWrittenInPlace)
{
    // As root a faulty tool would replace the machine's own /dev/null, so root gets a private
    // null device; anyone else cannot replace /dev/null and may use it.
    QTemporaryDir devices;
    QString null = devices.filePath("null");
    // Creates the character device 1, 3, which is the null device on Linux. The call needs
    // privileges and fails without them.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        null = "/dev/null";
    }
    ASSERT_EQ(Export({"--json", null}).status, 0);
    // Had the tool written a temporary file and renamed it over the target, this would now be a
    // regular file.
    EXPECT_TRUE(S_ISCHR(Stat(null).st_mode));

    const ToolRun run = Export({"--csv", "/dev/stdout"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // A header line and one line for each of the 626 columns.
    EXPECT_EQ(run.out.count('\n'), 627);

    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // The reader has to run beside the tool: opening a FIFO for writing normally blocks until
    // someone opens it for reading. received is looked at only after join(), so the two threads
    // never use it at the same time.
    std::thread reader([&] { received = Contents(fifo); });
    const ToolRun intoFifo = Export({"--csv", fifo});
    reader.join();
    EXPECT_EQ(intoFifo.status, 0) << intoFifo.err.toStdString();
    EXPECT_EQ(received.count('\n'), 627);
    EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode));
}

TEST(ExportTargets, ReplacedFilesKeepModeOwnerAndLinks)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.json");
    Write(secret, "old");
    ::chmod(QFile::encodeName(secret).constData(), 0640);
    // Giving a file to another owner takes root, so the owner is checked just in that case; the
    // mode is checked for everybody.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(secret).constData(), 1, 1), 0);
    }
    const QString target = dir.filePath("target.csv");
    const QString link = dir.filePath("link.csv");
    Write(target, "old");
    // The link holds a relative name, which is resolved from the folder of the link and not from
    // the working directory of the tool.
    ASSERT_TRUE(QFile::link("target.csv", link));
    const QString first = dir.filePath("first.png");
    const QString second = dir.filePath("second.png");
    Write(first, "old");
    // Two names for the same file. Replacing one by a rename would separate them and leave the old
    // content under the other.
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);

    const ToolRun run = Export({"--json", secret, "--csv", link, "--png", first});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(Contents(secret).startsWith("{"));
    // The mask removes the file type from st_mode and keeps the permission bits.
    EXPECT_EQ(Stat(secret).st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(Stat(secret).st_uid, 1u);
        EXPECT_EQ(Stat(secret).st_gid, 1u);
    }
    // Both halves are needed: the link is still a link, and the new content has arrived in the
    // file it points to.
    EXPECT_TRUE(S_ISLNK(Stat(link).st_mode));
    EXPECT_TRUE(Contents(target).startsWith("radius_kpc"));
    // Still one file with two names, and the picture is read through the name the tool was not
    // given.
    EXPECT_EQ(Stat(first).st_nlink, 2u);
    EXPECT_EQ(QImage(second).size(), QSize(700, 520));
    // The secret file, the target, the link and the two picture names: five entries, and no
    // temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);
}

TEST(ExportTargets, ReadOnlyFileIsRefusedAndNothingWritten)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked.json");
    Write(locked, "old");
    ::chmod(QFile::encodeName(locked).constData(), 0444);
    // The folder itself is writable, so a rename over the locked file would be possible; the tool
    // has to respect the file's own mode. The CSV is named first and must not remain either.
    const ToolRun run = Export({"--csv", dir.filePath("a.csv"), "--json", locked});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("locked.json")) << run.err.toStdString();
    EXPECT_EQ(Contents(locked), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(ExportTargets, LongestFileNameTheSystemAllows)
{
    // At 255 letters, a temporary name made by appending something to the file's name would be too
    // long, although the name itself is allowed.
    QTemporaryDir dir;
    const QString name = dir.filePath(QString(255, 'n'));
    const ToolRun run = Export({"--json", name});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(Contents(name).startsWith("{"));
}

// A failing in-place output after the renames: the files replaced get their old contents back.
TEST(ExportTargets, FailureAfterTheRenamesRestoresTheFiles)
{
    QTemporaryDir dir;
    const QString json = dir.filePath("a.json");
    Write(json, "old");
    // The device can be opened and fails only on writing, which makes the error come late. By then
    // a.json has been replaced and new.png created: the first must have its old text back, the
    // second must be gone, so one file is counted at the end.
    const ToolRun run = Export({"--json", json, "--png", dir.filePath("new.png"), "--csv", "/dev/full"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("/dev/full")) << run.err.toStdString();
    EXPECT_EQ(Contents(json), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
