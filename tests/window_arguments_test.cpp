// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: a setting file, a task file, or both, and what it refuses.
#include "WindowArguments.h"

#include <gtest/gtest.h>

TEST(WindowArguments, WhatTheLineAsksFor)
{
    struct Case {
        QStringList arguments;
        QString setting;
        QString tasks;
        bool refused;
    };
    const Case cases[] = {
        {{}, {}, {}, false},
        {{"stunde.json"}, "stunde.json", {}, false},
        {{"--tasks", "stunde.tasks"}, {}, "stunde.tasks", false},
        {{"--tasks=stunde.tasks", "stunde.json"}, "stunde.json", "stunde.tasks", false},
        {{"stunde.json", "--tasks", "stunde.tasks"}, "stunde.json", "stunde.tasks", false},
        // A file named like an option is no option once its option has taken it.
        {{"--tasks", "--seltsam.tasks"}, {}, "--seltsam.tasks", false},
        {{"-"}, "-", {}, false},
        {{"--tasks"}, {}, {}, true},
        {{"--task", "stunde.tasks"}, {}, {}, true},
        {{"-x"}, {}, {}, true},
        {{"eins.json", "zwei.json"}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const WindowArguments read = ReadWindowArguments(c.arguments);
        EXPECT_EQ(!read.error.isEmpty(), c.refused) << read.error.toStdString();
        if (!c.refused) {
            EXPECT_EQ(read.setting, c.setting);
            EXPECT_EQ(read.tasks, c.tasks);
        }
    }
}
