// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the window's command line asks for: rotationskurven [--lang CODE] [--tasks TASKFILE]
// [SETTINGFILE].
struct WindowArguments {
    QString setting;  // a setting file to open; empty for none
    QString tasks;    // a task file for the task panel; empty for none
    QString error;    // what is wrong with the line, in the user's language; empty when nothing
};

// The arguments after the program's name, with --lang already taken out.
WindowArguments ReadWindowArguments(const QStringList& arguments);
