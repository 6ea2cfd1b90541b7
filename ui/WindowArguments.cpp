// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowArguments.h"

#include <QCoreApplication>

namespace {

// Walks the command line once from left to right, taking a task file from its option and a bare
// word as the setting file, and stops at the first error, with whatever was read before it still
// in the result.
const QString TasksOption = QStringLiteral("--tasks");

}  // namespace

WindowArguments ReadWindowArguments(const QStringList& arguments)
{
    WindowArguments read;
    for (qsizetype k = 0; k < arguments.size() && read.error.isEmpty(); ++k) {
        const QString& argument = arguments[k];
        if (argument == TasksOption) {
            // The next word is taken whatever it looks like, even with a leading dash; a repeated
            // option replaces the earlier file.
            if (k + 1 >= arguments.size())
                read.error =
                    QCoreApplication::translate("WindowArguments", "Nach --tasks fehlt die Aufgabendatei.");
            else
                read.tasks = arguments[++k];
        } else if (argument.startsWith(TasksOption + QLatin1Char('='))) {
            read.tasks = argument.mid(TasksOption.size() + 1);
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            read.error = QCoreApplication::translate("WindowArguments",
                                                     "Unbekannte Option „%1“; möglich: --lang CODE, "
                                                     "--tasks AUFGABENDATEI, EINSTELLUNGSDATEI.")
                             .arg(argument);
        } else if (!read.setting.isEmpty()) {
            // One arg call fills both places together, so a %2 inside the first file name stays as
            // it is.
            read.error = QCoreApplication::translate("WindowArguments",
                                                     "Nur eine Einstellungsdatei lässt sich öffnen, nicht „%1“ und „%2“.")
                             .arg(read.setting, argument);
        } else {
            read.setting = argument;
        }
    }
    return read;
}
