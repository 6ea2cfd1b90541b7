// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows as the desktop draws it, rendered by the native program at build time
// (scripts/web.sh): in every language the chart picture of every galaxy and mode, the collage
// of the Bilder screen, the INFO and Daten texts, the classroom window's tool tips, and the SPARC
// window's names of parameters, profiles, interpolations and curves. Writes them into the folder given, with
// assets.json naming them.

#include "ChartPicture.h"
#include "GalaxyCollage.h"
#include "Language.h"
#include "ScreenTexts.h"
#include "SparcNames.h"
#include "SparcPlot.h"
#include "ToolTips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

// QImage::save's quality for PNG: 0 compresses most, which the page's size needs. The collage is
// a painting of light, not a chart of exact pixels: as a JPEG it takes a third of the PNG.
constexpr int SmallestPng = 0;
constexpr int CollageJpegQuality = 92;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: page-assets FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QJsonObject languages;
    for (const LanguageEntry& entry : Languages()) {
        UseLanguage(entry.language);
        const QString code = QString::fromLatin1(entry.code);
        QJsonArray charts;
        for (const GalaxyProfile& galaxy : Galaxies()) {
            QJsonArray modes;
            for (const CurveMode mode : {CurveMode::Velocity, CurveMode::Mass}) {
                const QString name =
                    QStringLiteral("chart-%1-%2-%3.png").arg(code).arg(GalaxyIndex(galaxy)).arg(static_cast<int>(mode));
                if (!DrawChart(galaxy, mode).save(folder.filePath(name), "PNG", SmallestPng))
                    return 1;
                modes.append(name);
            }
            charts.append(modes);
        }
        const QString collage = QStringLiteral("collage-%1.jpg").arg(code);
        if (!DrawGalaxyCollage().save(folder.filePath(collage), "JPEG", CollageJpegQuality))
            return 1;
        QJsonArray parameters;
        for (const ControlRow& row : ControlRows())
            parameters.append(QJsonObject{{"label", ParameterLabel(row.parameter)},
                                          {"name", ParameterName(row.parameter)},
                                          {"decimals", row.decimals},
                                          {"unit", row.unit}});
        QJsonArray halos;
        for (const HaloKindInfo& halo : HaloKinds())
            halos.append(HaloName(halo.kind));
        QJsonArray interpolations;
        for (const InterpolationInfo& i : Interpolations())
            interpolations.append(InterpolationName(i.function));
        QJsonArray curves;
        for (const CurveStyle& style : CurveStyles())
            curves.append(QJsonObject{{"label", CurveLabel(style.kind)},
                                      {"colour", style.colour.name()},
                                      {"dashed", style.dashed}});
        QJsonObject toolTips;
        for (const ToolTip& tip : ClassroomToolTips())
            for (const char* control : tip.controls)
                toolTips[QString::fromLatin1(control)] = ToolTipOf(ClassroomToolTips(), control);
        languages[code] = QJsonObject{
            {"toolTips", toolTips},
            {"sparc", QJsonObject{{"parameters", parameters},
                                  {"halos", halos},
                                  {"interpolations", interpolations},
                                  {"curves", curves}}},
            {"name", QString::fromUtf8(entry.name)},
            {"charts", charts},
            {"collage", collage},
            {"collageNote", CollageNote()},
            {"info", InfoHtml()},
            {"mond", MondHtml()},
            {"glossary", GlossaryHtml()},
            {"data", DatenHtml()},
            {"credit", CreditLine()},
        };
    }
    QFile index(folder.filePath("assets.json"));
    if (!index.open(QIODevice::WriteOnly))
        return 1;
    index.write(QJsonDocument(QJsonObject{{"languages", languages}}).toJson(QJsonDocument::Compact));
    return 0;
}
