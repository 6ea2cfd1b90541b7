// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson's setting as a small JSON file, to be opened again in the window or computed by the
// export tool (docs/setting-file.md). The file is a table of sections, each written and read
// by its own pair of functions; "version" rises when a section changes what it means, and a
// file of a later version is refused rather than half understood.

#include "ClassroomSession.h"
#include "GalaxyModel.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr int SettingFileVersion = 1;

// What a setting file holds. A section missing from a file leaves its part as a new window
// starts.
// A task the panel ticked off, with the sentence of what it showed, by language code.
struct TaskDone {
    std::string id;
    std::map<std::string, QString> showed;
    friend bool operator==(const TaskDone&, const TaskDone&) = default;
};

// The "SPARC-Galaxien" window's part: its galaxy, the model its controls set and the MOND box.
struct SparcLesson {
    std::string galaxy;
    MassModel model;
    bool mond = false;
    friend bool operator==(const SparcLesson&, const SparcLesson&) = default;
};

struct LessonSetting {
    ClassroomSetting classroom;  // its separator is the reader's, never the file's
    // The tasks done; none where the file has no "tasks", which leaves the panel's as they are.
    std::optional<std::vector<TaskDone>> tasksDone;
    // The SPARC window's; none where it was never opened.
    std::optional<SparcLesson> sparc;
};

QByteArray SettingFileText(const LessonSetting& lesson);

struct SettingRead {
    std::optional<LessonSetting> lesson;
    QString error;  // names the fault and where it lies, in the user's language; empty when read
};

SettingRead ReadSettingText(const QByteArray& text);
// The same from a file, or why it cannot be read.
SettingRead ReadSettingFile(const QString& path);
// Writes the file whole or not at all; the reason when it cannot.
std::optional<QString> WriteSettingFile(const QString& path, const LessonSetting& lesson);
