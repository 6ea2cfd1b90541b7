// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

// Keeps the current language and the one installed translator for the whole process, and chooses
// the language at start. UseLanguageOf runs the full path: TakeLanguageOption strips --lang from
// argv, PreferredLanguage steps in where that yields no known language, and UseLanguage swaps the
// translator. Entry indexes this table by enum value, so the rows must keep the order of Language.
constexpr std::array<LanguageEntry, 2> Table{{
    {Language::German, "de", "Deutsch"},
    {Language::English, "en", "English"},
}};

constexpr std::string_view LangOption = "--lang";

// Where qt_add_translations puts the compiled translations among the resources.
const QString TranslationDirectory = QStringLiteral(":/i18n");

// Holds ownership, because installTranslator takes none and the translator must outlive its use.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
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
    // The user's order decides, not the table's: "fr-FR", "en-GB", "de" gives English.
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
    Current() = language;
    std::unique_ptr<QTranslator> translator;
    if (language != Language::German) {
        translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("rotationskurven_") + QString::fromLatin1(Entry(language).code);
        // After a failed load nothing is installed, so the German source texts show.
        if (!translator->load(file, TranslationDirectory))
            translator.reset();
    }
    // Removing and installing each tell every widget of the change.
    auto& installed = Installed();
    // Has to precede the assignment, which destroys the old translator.
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(translator);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

Language CurrentLanguage()
{
    return Current();
}

LanguageOption TakeLanguageOption(int& argc, char** argv)
{
    LanguageOption result;
    // argv[0] stays. kept never passes i, so the shift overwrites only entries already read.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<std::string_view> code;
        // Takes the next argument whatever it is, or an empty code at the end; "--language"
        // matches neither form and is kept.
        if (argument == LangOption)
            code = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        else if (argument.starts_with(LangOption) && argument.size() > LangOption.size() &&
                 argument[LangOption.size()] == '=')
            code = argument.substr(LangOption.size() + 1);
        if (!code) {
            argv[kept++] = argv[i];
            continue;
        }
        // Both fields are set anew each time, so "--lang xx --lang en" ends as English with
        // nothing unknown.
        result.language = LanguageFromCode(*code);
        result.unknown = result.language ? std::nullopt : std::optional<std::string>(*code);
    }
    argc = kept;
    argv[argc] = nullptr;
    return result;
}

std::string UseLanguageOf(int& argc, char** argv)
{
    const LanguageOption option = TakeLanguageOption(argc, argv);
    // Comes before the translate call below, which looks its message up in the translator
    // installed here.
    UseLanguage(option.language.value_or(PreferredLanguage(QLocale::system().uiLanguages())));
    if (!option.unknown)
        return {};
    return QCoreApplication::translate("Language", "unbekannte Sprache \"%1\" für --lang (de oder en)")
        .arg(QString::fromStdString(*option.unknown))
        .toStdString();
}
