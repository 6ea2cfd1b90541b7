// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson of tasks that check themselves, read from a task file: a teacher's own, or the lesson
// built into the program. The file format is described in docs/task-files.md; every fault of a
// file is reported with its line, so that a teacher can mend it.

#include "LessonCheck.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A text in each language it is given in, by ISO 639-1 code.
struct LessonText {
    std::map<std::string, std::string, std::less<>> byLanguage;

    // The text in that language, else in the file's first language; "" where there is none.
    const std::string& In(std::string_view language, std::string_view fallback) const;
    bool Empty() const { return byLanguage.empty(); }
};

// The window a task is done in.
enum class TaskWindow { Classroom, Sparc };

struct Task {
    std::string id;
    TaskWindow window = TaskWindow::Classroom;
    std::string galaxy;  // the galaxy it starts from; "" for the one shown
    LessonText title;
    LessonText text;   // the instruction
    LessonText hint;   // shown on request
    // What the task shows, once it is done; {name} stands for a quantity's value at that moment.
    LessonText shows;
    Check check;
    int line = 0;  // of its heading
};

struct Lesson {
    LessonText title;
    std::vector<Task> tasks;
};

struct LessonFault {
    enum class Kind {
        TooLarge,         // detail: the largest size, in bytes
        NotUtf8,
        NoFormat,         // the first entry is not "format = rotationskurven-tasks 1"
        NewerFormat,      // detail: the version the file asks for
        BadLine,          // neither a heading, nor "key = value", nor a continued value
        UnknownKey,       // detail: the key
        UnknownLanguage,  // detail: the code
        DuplicateKey,     // detail: the key
        BadId,            // detail: the id
        DuplicateId,      // detail: the id
        UnknownWindow,    // detail: the value
        UnknownGalaxy,    // detail: the value
        MissingKey,       // detail: the key; line: the task's heading
        BadCheck,         // check: the fault within the check
        UnknownPlaceholder,  // detail: the name
        NoTasks,
    };
    Kind kind;
    int line = 0;
    std::string detail;
    CheckFault check{};
};

inline constexpr int LessonFormatVersion = 1;
inline constexpr std::size_t LargestLessonFile = 1 << 20;  // bytes; a lesson is a few kB

// Whether a task's name is made of lower-case letters, digits, '-' and '_' only.
bool IsTaskId(std::string_view id);

// Reads a task file. `languages` are the codes a text may be given in, the first of them the
// language of texts without a code.
std::variant<Lesson, LessonFault> ParseLesson(std::string_view file, std::span<const std::string_view> languages);

// The lesson that comes with the program.
std::string_view BuiltInLessonFile();
