// SPDX-License-Identifier: GPL-3.0-or-later
// page-expected: what the desktop's classroom window shows after the actions given, for the
// page's tests to hold the page against: every control's tool tip and, after a hover, the
// read-out's rich text, and once the SPARC window is open the count of its acceleration relation.
// The windows themselves, offscreen, driven as a user drives them.
//   page-expected LANG SEPARATOR ACTION...   with click:NAME, slide:NAME=VALUE, hover:X,Y (plot pixel)

#include "Language.h"
#include "PaintBox.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto language = argc >= 3 ? LanguageFromCode(argv[1]) : std::nullopt;
    if (!language) {
        std::fputs("usage: page-expected LANG SEPARATOR [click:NAME | slide:NAME=VALUE | hover:X,Y]...\n", stderr);
        return 2;
    }
    UseLanguage(*language);
    // The window takes its decimal separator from its locale, as the page from the browser's.
    QLocale::setDefault(QString::fromLatin1(argv[2]) == QStringLiteral(",") ? QLocale(QLocale::German) : QLocale::c());
    TForm1 form;
    // The window words its galaxy buttons' tips before it has read its separator; a change of
    // language words them again with it.
    UseLanguage(*language);
    form.show();
    QApplication::processEvents();
    QString readOut;
    for (int k = 3; k < argc; ++k) {
        const QString action = QString::fromLatin1(argv[k]);
        const QString what = action.section(QLatin1Char(':'), 0, 0);
        const QString on = action.section(QLatin1Char(':'), 1);
        if (what == QStringLiteral("click")) {
            form.findChild<QAbstractButton*>(on)->click();
        } else if (what == QStringLiteral("slide")) {
            form.findChild<QScrollBar*>(on.section(QLatin1Char('='), 0, 0))->setValue(on.section(QLatin1Char('='), 1).toInt());
        } else if (what == QStringLiteral("hover")) {
            emit form.findChild<PaintBox*>(QStringLiteral("PaintBox1"))
                ->Hovered(QPoint(on.section(QLatin1Char(','), 0, 0).toInt(), on.section(QLatin1Char(','), 1).toInt()));
            readOut = form.findChild<QLabel*>(QStringLiteral("ReadOutLabel"))->text();
        } else {
            std::fprintf(stderr, "page-expected: unknown action %s\n", argv[k]);
            return 2;
        }
        QApplication::processEvents();
    }
    QJsonObject toolTips;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->window() == &form && !widget->objectName().isEmpty() && !widget->toolTip().isEmpty())
            toolTips[widget->objectName()] = widget->toolTip();
    }
    QJsonObject shown{{"toolTips", toolTips}, {"readOut", readOut}};
    if (const auto* count = form.findChild<QLabel*>(QStringLiteral("RelationCount")))
        shown[QStringLiteral("relationCount")] = count->text();
    std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
