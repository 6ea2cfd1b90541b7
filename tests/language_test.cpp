// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks: the user's preferences, --lang, and the translation
// installed from the program's resources.
#include "Fill.h"
#include "Language.h"
#include "Texts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row: the user's languages in order of preference and the language the program must pick. The
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct PreferenceCase {
    const char* name;
    QStringList uiLanguages;
    Language expected;
};

class Preference : public testing::TestWithParam<PreferenceCase> {};

TEST_P(Preference, FirstLanguageSpokenWins)
{
    // The list is walked in order and tags without a translation are skipped: "fr-FR", "en-GB"
    // gives English. An empty list, or one where nothing matches, ends at German.
    EXPECT_EQ(PreferredLanguage(GetParam().uiLanguages), GetParam().expected);
}

// Only the part of a tag before "-" or "_" counts, compared whole and without regard to case.
// "EN_us" is therefore English, while "eng" is not and falls through to German.
INSTANTIATE_TEST_SUITE_P(
    Language, Preference,
    testing::Values(PreferenceCase{"English", {"en-US", "de-DE"}, Language::English},
                    PreferenceCase{"GermanBeforeEnglish", {"de-AT", "en"}, Language::German},
                    PreferenceCase{"NoTranslation", {"fr-FR", "it"}, Language::German},
                    PreferenceCase{"EnglishAfterOneWithout", {"fr-FR", "en-GB"}, Language::English},
                    PreferenceCase{"Nothing", {}, Language::German},
                    PreferenceCase{"UnderscoreAndCase", {"EN_us"}, Language::English},
                    PreferenceCase{"ScriptAndTerritory", {"de-Latn-CH"}, Language::German},
                    PreferenceCase{"NotAPrefixMatch", {"eng", "dea"}, Language::German}),
    [](const auto& info) { return std::string(info.param.name); });

// The two optionals tell three outcomes apart: both empty when the option is absent, a language
// when its value is known, and otherwise the refused value. An empty string in unknown means that
// the option came without a value.
struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    std::vector<std::string> rest;
    std::optional<Language> language;
    std::optional<std::string> unknown;
};

class Option : public testing::TestWithParam<OptionCase> {};

TEST_P(Option, IsTakenOutOfTheCommandLine)
{
    const OptionCase& c = GetParam();
    // The pointers in argv point into these strings, so all of them must be in place before the
    // first pointer is taken. A later insertion could move them and leave argv dangling.
    std::vector<std::string> storage{"program"};
    storage.insert(storage.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    // As in main, argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;

    // The call shortens argc and argv in place. For {"--lang=de", "-x"} argc goes from 3 to 2, and
    // the loop below reads only what is left.
    const LanguageOption option = TakeLanguageOption(argc, argv.data());
    EXPECT_EQ(option.language, c.language);
    EXPECT_EQ(option.unknown, c.unknown);
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i)
        rest.emplace_back(argv[static_cast<std::size_t>(i)]);
    EXPECT_EQ(rest, c.rest);
    // The terminating null must move down together with the arguments, or code that reads up to it
    // would see stale ones.
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
}

// An unknown value is removed along with its option: "--lang fr a" leaves only "a". The option's
// name must match whole, so "--language en" stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Language, Option,
    testing::Values(
        OptionCase{"None", {"--galaxy", "NGC2403"}, {"--galaxy", "NGC2403"}, {}, {}},
        OptionCase{"Separate", {"--json", "-", "--lang", "en", "--png", "a.png"}, {"--json", "-", "--png", "a.png"},
                   Language::English, {}},
        OptionCase{"WithEquals", {"--lang=de", "-x"}, {"-x"}, Language::German, {}},
        OptionCase{"LastCounts", {"--lang", "de", "--lang=en"}, {}, Language::English, {}},
        OptionCase{"Unknown", {"--lang", "fr", "a"}, {"a"}, {}, "fr"},
        OptionCase{"Missing", {"a", "--lang"}, {"a"}, {}, ""},
        OptionCase{"EmptyAfterEquals", {"--lang="}, {}, {}, ""},
        OptionCase{"OtherOptionStartingAlike", {"--language", "en"}, {"--language", "en"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The values are byte strings, not QStrings, because they may hold bytes that are not valid UTF-8,
// and these must come out unchanged.
struct FillCase {
    const char* name;
    QString pattern;
    std::vector<std::string> values;
    std::string expected;
};

class Filling : public testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsTheValuesInTheirPlaces)
{
    const FillCase& c = GetParam();
    const std::vector<std::string_view> values(c.values.begin(), c.values.end());
    std::string filled;
    // Fill is given a braced list, whose length is fixed in the source, so each number of values
    // needs a call of its own. A row with another number fails here instead of passing unnoticed.
    switch (values.size()) {
    case 1: filled = Fill(c.pattern, {values[0]}); break;
    case 2: filled = Fill(c.pattern, {values[0], values[1]}); break;
    default: FAIL() << "rows have one or two values";
    }
    EXPECT_EQ(filled, c.expected);
}

// Filling is a single pass: a value "%2" put in for %1 stays as it is and is not replaced by the
// second value. A place without a value, such as %3 in the last row, and a lone "%" are kept as
// text.
INSTANTIATE_TEST_SUITE_P(
    Language, Filling,
    testing::Values(FillCase{"InAnyOrderAndTwice", "%2 braucht %1, %2=%1", {"a", "--b"}, "--b braucht a, --b=a"},
                    FillCase{"ValuesAreNotReadAgain", "\"%1\" und %2", {"%2", "x"}, "\"%2\" und x"},
                    FillCase{"BytesThatAreNoUtf8", "\"%1\": größer", {"a\xff\xfe.dat"}, "\"a\xff\xfe.dat\": größer"},
                    FillCase{"PlacesWithoutValuesStay", "%1 % %3 %", {"87"}, "87 % %3 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// The English translation is built into the program and found; German, the source, needs none.
TEST(Language, SwitchesTheWordsBothWays)
{
    UseLanguage(Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(NoticeText(Notice::DiskScaleNotPositive), "The disk scale length must be greater than 0.");
    EXPECT_EQ(HaloProfileName(HaloProfile::Isothermal), "isothermal sphere");
    // The count picks singular or plural, while the decimal mark comes from the caller and not
    // from the language, so a comma can stand in an English text.
    EXPECT_EQ(FitText(FitQuality{1, 27.6, 27.6}, "."), "χ²/N = 27.60 (1 data point)");
    EXPECT_EQ(FitText(FitQuality{28, 56.0, 2.0}, ","), "χ²/N = 2,00 (28 data points)");

    UseLanguage(Language::German);
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_EQ(NoticeText(Notice::DiskScaleNotPositive), "Die Skalenlänge der Scheibe muss größer als 0 sein.");
    EXPECT_EQ(HaloProfileName(HaloProfile::Isothermal), "isotherme Gaskugel");
}

// Qt's own buttons and dialogs speak the language too: German from Debian's Qt translations,
// English from Qt's source.
TEST(Language, ReachesQtsOwnTexts)
{
    // A function and not a stored string, so that each call asks the translators installed at that
    // moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
    UseLanguage(Language::German);
    EXPECT_EQ(cancel(), "Abbrechen") << "Qt's German translations (qt6-translations-l10n) were not found";
    UseLanguage(Language::English);
    EXPECT_EQ(cancel(), "Cancel");
    // The language is shared by the whole process, so the test leaves German behind, as the test
    // before it does.
    UseLanguage(Language::German);
}

}  // namespace
