// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool as a script would use it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int status;
    QByteArray out;
    QString err;
};

ToolRun Export(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(EXPORT_TOOL), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ExportTool, JsonOfTheIsothermalExample)
{
    const ToolRun run = Export({"--galaxy", "3198", "--preset", "isothermal", "--components",
                            "--decimal-separator", ",", "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError);

    EXPECT_EQ(json.keys(), (QStringList{"bars", "components", "curves", "fit", "galaxy", "halo",
                                        "mode", "notices", "positions", "texts"}));
    EXPECT_EQ(json["fit"].toObject()["points"].toInt(), 28);
    EXPECT_EQ(json["galaxy"].toString(), "NGC 3198");
    EXPECT_EQ(json["positions"].toArray(), (QJsonArray{138, 39, -233, 105}));
    EXPECT_EQ(json["halo"].toString(), "isothermal");
    EXPECT_EQ(json["mode"].toString(), "velocity");
    EXPECT_TRUE(json["components"].toBool());
    const QJsonObject texts = json["texts"].toObject();
    const QStringList expected{"1,38", "2,63", "7,75E-22", "6,41", "28,7", "81 %", "19 %", "126,0"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(texts[QString("Edit%1").arg(k + 1)].toString(), expected[k]) << k;
    EXPECT_EQ(json["bars"].toObject()["Shape1"].toInt(), 151);
    EXPECT_EQ(json["bars"].toObject()["Shape2"].toInt(), 35);
    EXPECT_TRUE(json["notices"].toArray().isEmpty());

    const QJsonArray curves = json["curves"].toArray();
    ASSERT_EQ(curves.size(), 3);
    const char* names[] = {"disk", "halo", "total"};
    const char* colours[] = {"#ff0000", "#0000ff", "#000000"};
    const int widths[] = {1, 1, 2};
    const int totalRows[][2] = {{1, 460}, {10, 375}, {50, 195}, {100, 122}, {626, 118}};
    for (int k = 0; k < 3; ++k) {
        const QJsonObject curve = curves[k].toObject();
        EXPECT_EQ(curve["name"].toString(), names[k]);
        EXPECT_EQ(curve["pen"].toObject()["color"].toString(), colours[k]);
        EXPECT_EQ(curve["pen"].toObject()["width"].toInt(), widths[k]);
        EXPECT_EQ(curve["first"].toInt(), 1);
        EXPECT_EQ(curve["rows"].toArray().size(), 626);
    }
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
    EXPECT_NE(json["positions"].toArray(), (QJsonArray{130, -82, -446, 552}));
    const QJsonObject fit = json["fit"].toObject();
    EXPECT_EQ(fit["points"].toInt(), 31);
    EXPECT_DOUBLE_EQ(fit["reduced_chi2"].toDouble(), fit["chi2"].toDouble() / 31);
    const ToolRun example = Export({"--galaxy", "NGC 6503", "--preset", "nfw", "--json", "-"});
    const QJsonObject exampleFit = QJsonDocument::fromJson(example.out).object()["fit"].toObject();
    EXPECT_LE(fit["chi2"].toDouble(), exampleFit["chi2"].toDouble());
    EXPECT_TRUE(json["mond_fit"].isObject());
    const QJsonArray curves = json["curves"].toArray();
    ASSERT_FALSE(curves.isEmpty());
    EXPECT_EQ(curves.last().toObject()["name"].toString(), "mond");
}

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
    EXPECT_TRUE(lines[1].startsWith("0.05,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].split(',').at(2).isEmpty());  // no halo sample at the first column
    EXPECT_FALSE(lines[2].split(',').at(2).isEmpty());
    EXPECT_TRUE(lines[626].startsWith("31.3,")) << lines[626].toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(700, 520));
    EXPECT_TRUE(QFile::permissions(png) & QFileDevice::ReadGroup);  // not the temporary's 0600
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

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
    arguments.replaceInStrings("@", dir.path() + "/");
    const ToolRun run = Export(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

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
        BadCall{"unwritable", {"--csv", "@a.csv", "--json", "@no/such/dir/a.json"}, "a.json"}),
    [](const testing::TestParamInfo<BadCall>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
