// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows as the desktop draws it, rendered by the native program at build time
// (scripts/web.sh): in every language the chart picture of every galaxy and mode, the collage
// of the Bilder screen, and the INFO and Daten texts. Writes them into the folder given, with
// assets.json naming them.

#include "ChartPicture.h"
#include "GalaxyCollage.h"
#include "Language.h"
#include "ScreenTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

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
                if (!DrawChart(galaxy, mode).save(folder.filePath(name)))
                    return 1;
                modes.append(name);
            }
            charts.append(modes);
        }
        const QString collage = QStringLiteral("collage-%1.png").arg(code);
        if (!DrawGalaxyCollage().save(folder.filePath(collage)))
            return 1;
        languages[code] = QJsonObject{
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
