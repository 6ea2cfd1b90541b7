// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

// Chooses the language of the interface and keeps its translators installed. UseLanguageOf takes
// --lang out of the command line, falls back on the system's preferred languages, and passes the
// result to UseLanguage, which records it and swaps both translators. The record and the
// translators live in function-local statics, so a later UseLanguage replaces what an earlier one
// installed.
constexpr std::array<LanguageEntry, 2> Table{{
    {Language::German, "de", "Deutsch"},
    {Language::English, "en", "English"},
}};

constexpr std::string_view LangOption = "--lang";

// Where qt_add_translations puts the compiled translations among the resources.
const QString TranslationDirectory = QStringLiteral(":/i18n");

// Ours, and Qt's own for its dialogs and buttons (Debian: qt6-translations-l10n).
struct Translators {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

Translators& Installed()
{
    static Translators translators;
    return translators;
}

// A translator of `file` in `directory`; none where there is no such file.
std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        translator.reset();
    return translator;
}

// The old translator is taken out of the application while it still exists, since the move
// assignment destroys it. A null `translator` leaves none installed.
void Replace(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> translator)
{
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(translator);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

Language& Current()
{
    static Language language = Language::German;
    return language;
}

}  // namespace

std::span<const LanguageEntry> Languages()
{
    return Table;
}

// Indexes by the enumerator's value, so Table must list the languages in the order of the enum.
const LanguageEntry& Entry(Language language)
{
    return Table[static_cast<std::size_t>(language)];
}

std::optional<Language> LanguageFromCode(std::string_view code)
{
    for (const LanguageEntry& entry : Table) {
        if (code == entry.code)
            return entry.language;
    }
    return std::nullopt;
}

Language PreferredLanguage(const QStringList& uiLanguages)
{
    // The user's order decides, not Table's: "fr-FR", "en-GB", "de" gives English.
    for (const QString& name : uiLanguages) {
        // "en-GB", "de_AT", "en": the language is what comes before the territory.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (const auto language = LanguageFromCode(code.toStdString()))
            return *language;
    }
    return Language::German;
}

void UseLanguage(Language language)
{
    // Set before the translators change, so that whoever handles the resulting LanguageChange
    // reads the new language from CurrentLanguage().
    Current() = language;
    const QString code = QString::fromLatin1(Entry(language).code);
    // German is the source of our texts, English that of Qt's.
    Replace(Installed().ours, language == Language::German
                                  ? nullptr
                                  : Loaded(QStringLiteral("rotationskurven_") + code, TranslationDirectory));
    Replace(Installed().qt, language == Language::English
                                ? nullptr
                                : Loaded(QStringLiteral("qtbase_") + code,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

Language CurrentLanguage()
{
    return Current();
}

LanguageOption TakeLanguageOption(int& argc, char** argv)
{
    LanguageOption result;
    // Arguments to keep move down in place; `kept` never passes i, so nothing unread is
    // overwritten. "prog --lang en file" becomes "prog file" with argc 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<std::string_view> code;
        // The next argument is consumed whatever it looks like; at the end of the line the code is
        // empty and ends up in `unknown`.
        if (argument == LangOption)
            code = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        else if (argument.starts_with(LangOption) && argument.size() > LangOption.size() &&
                 argument[LangOption.size()] == '=')
            code = argument.substr(LangOption.size() + 1);
        if (!code) {
            argv[kept++] = argv[i];
            continue;
        }
        // Both fields are written each time, so a valid later --lang also clears an earlier
        // unknown code.
        result.language = LanguageFromCode(*code);
        result.unknown = result.language ? std::nullopt : std::optional<std::string>(*code);
    }
    argc = kept;
    // Keeps argv null-terminated at its new length.
    argv[argc] = nullptr;
    return result;
}

std::string UseLanguageOf(int& argc, char** argv)
{
    const LanguageOption option = TakeLanguageOption(argc, argv);
    // An unknown code leaves `language` empty, so it too falls back on the system's choice. This
    // comes before the message below, which needs the translator in place.
    UseLanguage(option.language.value_or(PreferredLanguage(QLocale::system().uiLanguages())));
    if (!option.unknown)
        return {};
    return QCoreApplication::translate("Language", "unbekannte Sprache \"%1\" für --lang (de oder en)")
        .arg(QString::fromStdString(*option.unknown))
        .toStdString();
}
