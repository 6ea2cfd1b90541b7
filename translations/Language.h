// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The languages of the user interface. German is the language the texts are written in; every
// other one is a translation loaded from the program's resources.
enum class Language { German, English };

struct LanguageEntry {
    Language language;
    const char* code;  // ISO 639-1, as for --lang and the translation file's name
    const char* name;  // in the language itself, for the menu that switches to it
};

std::span<const LanguageEntry> Languages();
const LanguageEntry& Entry(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The first of the user's languages (QLocale::uiLanguages(), most preferred first) that the
// program speaks; German when none is.
Language PreferredLanguage(const QStringList& uiLanguages);

// Installs the language's translator in place of the previous one (none for German), which
// sends every widget a QEvent::LanguageChange. Needs a QCoreApplication.
void UseLanguage(Language language);
Language CurrentLanguage();

// "--lang CODE" or "--lang=CODE" anywhere in argv, taken out of it so that the rest of the
// command line reads as before. The last one counts.
struct LanguageOption {
    std::optional<Language> language;
    std::optional<std::string> unknown;  // a code that names no language; "" when none followed
};
LanguageOption TakeLanguageOption(int& argc, char** argv);

// Installs the language --lang names, or else the one the user's system prefers. Returns what
// is wrong with --lang, worded in the installed language; empty when nothing is.
std::string UseLanguageOf(int& argc, char** argv);
