// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool's outputs for worksheets: the observed points beside the model, sliders set
// by physical values, numbers in the locale's way, and pictures with a legend, on white, as
// vectors.
#include "TestNames.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The outcome of one finished run. Both 0 and 2 are statuses the tests expect, 2 where an option
// is refused, and out stays raw bytes so that two runs can be compared byte for byte.
struct ToolRun {
    int status;
    QByteArray out;
    QString err;
};

// Starts the tool as a child process and collects its output after it ends. EXPORT_TOOL is a macro
// that must expand to a string literal, since QStringLiteral works on nothing else. The default
// locale writes a decimal point, so a test that reads numbers need not name one.
ToolRun Export(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine running the
    // tests doesn't leak into the numbers. The rest of the environment is passed on as it is.
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    process.waitForFinished(60000);
    // After a crash exitCode() means nothing. The -1 put in its place equals neither 0 nor 2, so a
    // crash can't pass for success or for a refused option.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// A CSV as rows of cells, the header first.
QList<QList<QByteArray>> Cells(const QByteArray& csv)
{
    QList<QList<QByteArray>> rows;
    // The newline that ends the last row leaves an empty piece after the split, which is skipped.
    // Empty cells inside a row are kept: "2.5,80,,40" gives four cells, the third empty. Quotes
    // aren't understood, so this suits plain numeric tables with commas between the cells.
    for (const QByteArray& line : csv.split('\n')) {
        if (!line.isEmpty())
            rows.push_back(line.split(','));
    }
    return rows;
}

struct ObservedCase {
    const char* galaxy;
    QStringList setting;
    int withErrors;  // N of the README's table: the points with an error bar
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside its type.
// Without it a failing case would be shown as a dump of bytes.
void PrintTo(const ObservedCase& c, std::ostream* os) { *os << c.galaxy << ' ' << c.setting.join(' ').toStdString(); }

class ObservedTable : public testing::TestWithParam<ObservedCase> {};

// The table is what a worksheet computes χ² from: its own sum must give the window's χ²/N.
TEST_P(ObservedTable, GivesTheWindowsChiSquareAndAddsUpItsComponents)
{
    const ObservedCase& c = GetParam();
    // --components and --gas bring in the disk, halo and gas columns, which the sum of squares
    // below needs. Both runs share these arguments, so the CSV and the JSON describe the same
    // model.
    const QStringList arguments = QStringList{"--galaxy", c.galaxy, "--components", "--gas"} + c.setting;
    const ToolRun csv = Export(arguments + QStringList{"--observed", "--csv", "-"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QList<QList<QByteArray>> rows = Cells(csv.out);
    // The exact header guards the fixed indices below: row[2] is the error, row[3] to row[5] are
    // the parts and row[6] is the total. A new or moved column must be carried over to them.
    ASSERT_EQ(rows.front(), (QList<QByteArray>{"radius_kpc", "velocity_km_s", "error_km_s", "disk_km_s",
                                                "halo_km_s", "gas_km_s", "total_km_s"}));
    const ToolRun json = Export(arguments + QStringList{"--observed", "--json", "-"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(json.out).object();
    const QJsonArray observed = document["observed"].toArray();
    // The header takes rows[0], so point k - 1 of the JSON belongs to row k. Equal counts keep
    // that index in range.
    ASSERT_EQ(observed.size(), rows.size() - 1);

    double chi2 = 0;
    int withErrors = 0;
    // Starting from 0 also demands a positive first radius. The comparison is strict, so two
    // points at one radius fail.
    double lastRadius = 0;
    for (qsizetype k = 1; k < rows.size(); ++k) {
        const QList<QByteArray>& row = rows[k];
        const double radius = row[0].toDouble();
        const double velocity = row[1].toDouble();
        EXPECT_GT(radius, lastRadius);
        lastRadius = radius;
        const QJsonObject point = observed[k - 1].toObject();
        EXPECT_NEAR(point["radius_kpc"].toDouble(), radius, 1e-9);
        EXPECT_NEAR(point["velocity_km_s"].toDouble(), velocity, 1e-9);
        // With six digits a speed such as 145.237 has three decimals, so rounding shifts it by at
        // most 0.0005, inside the tolerance of 0.001.
        EXPECT_NEAR(point["model_km_s"].toObject()["total"].toDouble(), row[6].toDouble(), 1e-3);
        // The chart's calibration reads values to 0.5 km/s.
        EXPECT_EQ(std::fmod(velocity * 2, 1.0), 0) << velocity;
        const double disk = row[3].toDouble(), halo = row[4].toDouble(), gas = row[5].toDouble();
        const double total = row[6].toDouble();
        // Speeds add as squares, but the gas keeps its sign, because its pull can point outward.
        // With disk 100, halo 100 and gas -10 the sum is 10000 + 10000 - 100 = 19900, a total of
        // about 141.07; a plain square would give 20100. The tolerance grows with the total
        // squared, as rounding errors do.
        EXPECT_NEAR(total * total, disk * disk + halo * halo + gas * std::abs(gas), 1e-4 * total * total) << radius;
        // A point without an error bar has an empty cell. It has no weight in χ², and reading the
        // cell as 0 would divide by zero.
        if (!row[2].isEmpty()) {
            ++withErrors;
            // The distance from the model in units of the error bar: 150 observed, 145 in the
            // model and an error of 2.5 give 2, which adds 4 to the sum.
            const double residual = (velocity - total) / row[2].toDouble();
            chi2 += residual * residual;
        }
    }
    EXPECT_EQ(withErrors, c.withErrors);
    // The cells carry six digits.
    const double reduced = document["fit"].toObject()["reduced_chi2"].toDouble();
    // N is the number of points with an error bar, with nothing taken off for fitted parameters.
    // The tolerance is relative: for a value of 2 it is 0.001.
    EXPECT_NEAR(chi2 / withErrors, reduced, 5e-4 * reduced);
}

// Each row takes another galaxy and another way to set the model: two presets, raw slider
// positions, and a best fit in mass mode.
INSTANTIATE_TEST_SUITE_P(
    Galaxies, ObservedTable,
    testing::Values(ObservedCase{"3198", {"--preset", "isothermal"}, 28},
                    ObservedCase{"6503", {"--preset", "nfw"}, 31},
                    ObservedCase{"2403", {"--positions", "104,-14,1106,-196"}, 32},
                    ObservedCase{"2903", {"--best-fit", "--mode", "mass"}, 33}),
    RowName());

TEST(ObservedColumns, FollowTheCurvesShownAndTheDecimalSeparator)
{
    // No --components here, so the disk and halo columns must be absent, while --mond-fit adds its
    // own column after the total.
    const ToolRun run = Export({"--galaxy", "6503", "--mond-fit", "--observed", "--decimal-separator", ",",
                                "--csv", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    EXPECT_EQ(lines[0], "radius_kpc;velocity_km_s;error_km_s;total_km_s;mond_km_s");
    // Once the comma marks decimals, semicolons part the cells: five columns, four separators. A
    // comma in the row can then only belong to a number. Cells() splits at commas and would tear
    // such rows apart.
    EXPECT_EQ(lines[1].count(';'), 4);
    EXPECT_TRUE(lines[1].contains(',')) << lines[1].toStdString();
}

struct PhysicalCase {
    QStringList arguments;
    const char* locale;
    // The expected positions of ScrollBar1 to ScrollBar4, in the order of the formulas below: Σ0,
    // aD, ρ0, aH.
    int positions[4];
    const char* summary;  // the line that names the rounding
};

void PrintTo(const PhysicalCase& c, std::ostream* os) { *os << c.arguments.join(' ').toStdString() << ' ' << c.locale; }

class PhysicalValues : public testing::TestWithParam<PhysicalCase> {};

// Positions from the sliders' mappings by hand: Σ0 = p1/100, aD = (p2/200 + 1)·2.2 kpc,
// ρ0 = (p3/1000 + 1)·1.01e-21 kg/m³, aH = (p4/500 + 1)·5.3 kpc; the rest from the preset.
TEST_P(PhysicalValues, SetTheNearestPositionAndSaySo)
{
    const PhysicalCase& c = GetParam();
    // This preset puts the sliders at 138, 39, -233 and 105. Those numbers recur in the table
    // wherever a case leaves a slider alone, so they also check that an option moves no other
    // slider.
    const QStringList base{"--galaxy", "3198", "--preset", "isothermal"};
    const ToolRun json = Export(base + c.arguments + QStringList{"--json", "-"}, c.locale);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray positions = QJsonDocument::fromJson(json.out).object()["positions"].toArray();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(positions[k].toInt(), c.positions[k]) << "ScrollBar" << k + 1;
    // Without an output option the tool prints its summary to standard output. That needs a run of
    // its own, because the first one sends the JSON there.
    const ToolRun summary = Export(base + c.arguments, c.locale);
    EXPECT_TRUE(summary.out.contains(c.summary)) << summary.out.toStdString();
}

// The disk scale 1.49 tells rounding from cutting off: (1.49/2.2 - 1)·200 = -64.5…, nearest -65,
// cut off -64. Zero reaches the low ends, -1000 for the density and -500 for the halo scale. The
// last case shows a physical value replacing just its own entry of --positions. In the German case
// the summary must write its numbers with a comma too.
INSTANTIATE_TEST_SUITE_P(
    Options, PhysicalValues,
    testing::Values(
        PhysicalCase{{"--sigma0", "0.504"}, "C.UTF-8", {50, 39, -233, 105},
                     "--sigma0 0.504 kg/m²: ScrollBar1 auf der nächsten Stellung 50, 0.50 kg/m²"},
        PhysicalCase{{"--disk-scale", "1.49"}, "C.UTF-8", {138, -65, -233, 105}, "ScrollBar2 auf der nächsten Stellung -65"},
        PhysicalCase{{"--halo-density", "7.75e-22"}, "C.UTF-8", {138, 39, -233, 105}, "ScrollBar3 auf der nächsten Stellung -233"},
        PhysicalCase{{"--halo-scale", "25.97", "--halo-density", "0"}, "C.UTF-8", {138, 39, -1000, 1950},
                     "--halo-scale 25.97 kpc: ScrollBar4 auf der nächsten Stellung 1950, 25.97 kpc"},
        PhysicalCase{{"--sigma0", "1,38", "--disk-scale", "4,4"}, "de_DE.UTF-8", {138, 200, -233, 105},
                     "--disk-scale 4,4 kpc: ScrollBar2 auf der nächsten Stellung 200, 4,40 kpc"},
        PhysicalCase{{"--positions", "1,2,3,4", "--halo-scale", "0"}, "C.UTF-8", {1, 2, 3, -500}, "ScrollBar4 auf der nächsten Stellung -500"}),
    RowName());

struct LocaleNumber {
    const char* name;
    QStringList arguments;
    const char* locale;
    bool taken;
};

void PrintTo(const LocaleNumber& c, std::ostream* os) { *os << c.name; }

class LocaleNumbers : public testing::TestWithParam<LocaleNumber> {};

// A comma is a decimal mark only where the locale makes it one; the point always is.
TEST_P(LocaleNumbers, TakeTheLocalesDecimalMark)
{
    const LocaleNumber& c = GetParam();
    const ToolRun run = Export(c.arguments + QStringList{"--json", "-"}, c.locale);
    // A refused number must end with status 2 exactly, so a crash or some other failure doesn't
    // count as a refusal.
    EXPECT_EQ(run.status, c.taken ? 0 : 2) << run.err.toStdString();
}

// The same text "0,5" is taken in German and refused in English, so the locale alone decides. A
// second comma is refused even in German, and the comma must also work before an exponent. The
// --sparc options and the slider options are both covered.
INSTANTIATE_TEST_SUITE_P(
    Options, LocaleNumbers,
    testing::Values(LocaleNumber{"German comma", {"--sparc", "NGC3198", "--upsilon-disk", "0,5"}, "de_DE.UTF-8", true},
                    LocaleNumber{"German point", {"--sparc", "NGC3198", "--upsilon-disk", "0.5"}, "de_DE.UTF-8", true},
                    LocaleNumber{"English comma", {"--sparc", "NGC3198", "--upsilon-disk", "0,5"}, "en_US.UTF-8", false},
                    LocaleNumber{"German exponent", {"--sparc", "NGC3198", "--a0", "1,2e-10"}, "de_DE.UTF-8", true},
                    LocaleNumber{"two commas", {"--sparc", "NGC3198", "--upsilon-disk", "0,5,1"}, "de_DE.UTF-8", false},
                    LocaleNumber{"C comma", {"--sigma0", "1,5"}, "C.UTF-8", false},
                    LocaleNumber{"German slider value", {"--sigma0", "1,5"}, "de_DE.UTF-8", true}),
    RowName());

// What a chart picture shows at a pixel of its plot area left free by every curve and point.
constexpr QPoint FreePlotPixel(650, 20);
// The plot area's colour when no background is asked for. qRgb sets full opacity and QImage::pixel
// returns the alpha as well, so a match also needs an opaque pixel.
const QRgb PlotGrey = qRgb(234, 234, 234);

TEST(ExportPictures, LegendBackgroundAndVectors)
{
    QTemporaryDir dir;
    // --components and --mond put four curves into the chart, which with the points makes five
    // legend entries. The five colours and five words checked below depend on this setting.
    const QStringList setting{"--galaxy", "3198", "--preset", "nfw", "--components", "--mond"};
    const QString plain = dir.filePath("plain.png"), white = dir.filePath("white.png");
    const QString svg = dir.filePath("chart.svg"), pdf = dir.filePath("chart.pdf");
    ASSERT_EQ(Export(setting + QStringList{"--png", plain}).status, 0);
    // One run writes all three files, so the tool has to accept several outputs at once, with the
    // legend and background applying to each.
    const ToolRun run = Export(setting + QStringList{"--legend", "--background", "white", "--png", white, "--svg",
                                                     svg, "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QImage designed(plain), paper(white);
    EXPECT_EQ(designed.size(), QSize(700, 520));
    EXPECT_EQ(designed.pixel(FreePlotPixel), PlotGrey);
    EXPECT_EQ(paper.pixel(FreePlotPixel), qRgb(255, 255, 255));
    ASSERT_GT(paper.height(), designed.height());
    // The band below names every curve drawn, in its colour, and the points.
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 128)}) {
        // The search starts below the height of the picture without a legend, so the curves in the
        // plot can't be mistaken for legend entries. One pixel of exactly the right colour is
        // enough and ends both loops; edges blended by smoothing don't match.
        bool found = false;
        for (int y = designed.height(); y < paper.height() && !found; ++y) {
            for (int x = 0; x < paper.width() && !found; ++x)
                found = paper.pixel(x, y) == colour;
        }
        EXPECT_TRUE(found) << std::hex << colour;
    }

    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    EXPECT_TRUE(svgText.contains("<polyline")) << "curves as lines";
    EXPECT_TRUE(svgText.contains("stroke=\"#ff0000\""));
    // The word is found only if the label is stored as text; letters turned into outlines would
    // not contain it.
    EXPECT_TRUE(svgText.contains("Messpunkte"));

    QProcess text;
    // Needs pdftotext on the search path; if it can't be started, the wait returns false and the
    // test stops there. It extracts stored text and doesn't read pictures, so a chart embedded as
    // an image would yield none of the words.
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* word : {"Scheibe", "Halo", "Gesamt", "MOND", "Messpunkte"})
        EXPECT_TRUE(words.contains(word)) << word << " in " << words.toStdString();
}

struct SavedSetting {
    const char* name;
    const char* classroom;  // the file's section
    QStringList options;    // the same setting by options
};

void PrintTo(const SavedSetting& c, std::ostream* os) { *os << c.name; }

class SettingFiles : public testing::TestWithParam<SavedSetting> {};

TEST_P(SettingFiles, ExportAsTheSameOptionsDo)
{
    const SavedSetting& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section is spliced in as raw JSON and the last brace closes the outer object, so each
    // case must supply a complete object of its own.
    file.write(QByteArray(R"({"format": "rotationskurven-setting", "version": 1, "classroom": )") + c.classroom + "}");
    // Closing writes out the buffered bytes; the tool opens the file by its path and might
    // otherwise find it empty or cut short.
    file.close();
    // The JSON, the observed table and, for the empty list, the printed summary. Each must match
    // byte for byte, so the output can't reveal whether a file or options set the model.
    for (const QStringList& output : {QStringList{"--json", "-"}, QStringList{"--observed", "--csv", "-"}, QStringList{}}) {
        const ToolRun saved = Export(QStringList{"--setting", path} + output);
        ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
        EXPECT_EQ(saved.out, Export(c.options + output).out) << output.join(' ').toStdString();
    }
    // A setting file already names the galaxy, so a second one on the command line is refused, and
    // the message has to name the option at fault.
    const ToolRun both = Export({"--setting", path, "--galaxy", "2403"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains("--galaxy")) << both.err.toStdString();
}

// The files hold finished slider positions, while a preset or fit option makes the tool work them
// out. The cases therefore also pin those results: the best fit must land on 136, 43, -275, 88 and
// the MOND fit on 98, 13, -275, 88. If the fitting changes, these numbers must change with it.
INSTANTIATE_TEST_SUITE_P(
    Lessons, SettingFiles,
    testing::Values(
        SavedSetting{"NFW example", R"({"galaxy": "NGC 6503", "positions": [130, -82, -446, 552], "halo": "nfw", )"
                                    R"("components": true, "mond": true})",
                     {"--galaxy", "6503", "--preset", "nfw", "--components", "--mond"}},
        SavedSetting{"masses", R"({"galaxy": "NGC 2903", "positions": [430, -51, -342, 940], "halo": "nfw", "mode": "mass"})",
                     {"--galaxy", "2903", "--positions", "430,-51,-342,940", "--halo", "nfw", "--mode", "mass"}},
        SavedSetting{"both fits with the gas",
                     R"({"galaxy": "NGC 3198", "positions": [136, 43, -275, 88], "gas": true, "mond": true, )"
                     R"("best_fit": {"halo": "isothermal", "positions": [136, 43, -275, 88]}, )"
                     R"("mond_fit": {"halo": "isothermal", "positions": [98, 13, -275, 88]}})",
                     {"--galaxy", "3198", "--gas", "--best-fit", "--mond-fit"}}),
    RowName());

TEST(ExportHelp, AllOptionsBesideTheUsualHelp)
{
    const ToolRun usual = Export({"--help"});
    const ToolRun all = Export({"--help-all"});
    ASSERT_EQ(all.status, 0);
    // The full help must begin with the usual help unchanged and may only add text after it.
    EXPECT_TRUE(all.out.startsWith(usual.out));
    for (const char* option : {"--observed", "--svg", "--pdf", "--legend", "--background", "--sigma0", "--disk-scale",
                               "--halo-density", "--halo-scale", "--setting"})
        EXPECT_TRUE(all.out.contains(option)) << option;
}

}  // namespace
