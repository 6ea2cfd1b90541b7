// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesson.h"

#include "Catalogue.h"
#include "LessonQuantities.h"
#include "SparcCatalogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Turns the text of a task file into a Lesson, or into a LessonFault for the first fault met.
// ReadLines splits the whole file into header entries and task sections, collected in a Reader;
// ReadHeader then checks the format entry and takes the lesson's titles, and ReadTask turns one
// section at a time into a Task. Because the line pass finishes first, a malformed line near the
// end is reported before a wrong format or an unknown key near the start. The list of languages
// must not be empty, since its first code stands for texts without one.
constexpr std::string_view FormatName = "rotationskurven-tasks";

struct WindowEntry {
    TaskWindow window;
    std::string_view keyword;
};
constexpr WindowEntry Windows[] = {{TaskWindow::Classroom, "classroom"}, {TaskWindow::Sparc, "sparc"}};

// The texts of a task, by key; the other keys are window, galaxy and check.
constexpr std::string_view TextKeys[] = {"title", "text", "hint", "shows"};

// The result is a view into the caller's text. The casts matter because the <cctype> functions are
// undefined for negative char values, which bytes of UTF-8 letters can be.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Checks the shape of each sequence: the lead byte gives the number of bytes to follow, and each
// of those must start with the bits 10. For "α", 0xCE 0xB1, 0xCE >> 5 is 6, so one byte follows,
// and 0xB1 >> 6 is 2 as required.
bool IsUtf8(std::string_view line)
{
    std::size_t k = 0;
    while (k < line.size()) {
        const auto c = static_cast<unsigned char>(line[k]);
        const int follow = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // -1 marks a byte that cannot start a character. The second test catches a sequence cut
        // off by the end of the line, and keeps the loop below within the text.
        if (follow < 0 || k + static_cast<std::size_t>(follow) >= line.size())
            return false;
        for (int f = 1; f <= follow; ++f) {
            if ((static_cast<unsigned char>(line[k + static_cast<std::size_t>(f)]) >> 6) != 0x2)
                return false;
        }
        k += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

// An unknown SPARC name passes when the catalogue is empty, so the same file can be read with and
// without the data files.
bool KnownGalaxy(TaskWindow window, std::string_view name)
{
    if (window == TaskWindow::Classroom)
        return FindGalaxy(name) != nullptr;
    // Without the SPARC files the window has no galaxies to check against; it says so itself.
    const CatalogueLoad& catalogue = SparcCatalogue();
    return catalogue.galaxies.empty() || FindByName(catalogue.galaxies, name) != nullptr;
}

// The first {name} of a text that names no quantity; "" when every one does.
std::string UnknownPlaceholder(const std::string& text)
{
    std::size_t from = 0;
    while ((from = text.find('{', from)) != std::string::npos) {
        const std::size_t end = text.find('}', from);
        const std::string name = text.substr(from + 1, end == std::string::npos ? std::string::npos : end - from - 1);
        const auto quantities = LessonQuantities();
        if (end == std::string::npos || std::none_of(quantities.begin(), quantities.end(),
                                                     [&](const QuantityInfo& q) { return q.name == name; }))
            return name;
        from = end + 1;
    }
    return {};
}

// One "key = value" or "key[code] = value" entry, its value continued by indented lines.
struct Entry {
    std::string key;
    std::string language;  // "" for the file's first language
    std::string value;
    int line;
};

// A task while its entries are read.
struct Section {
    std::string id;
    int line;
    std::vector<Entry> entries;
};

// What ReadLines gathers. `languages` is only a view and must outlive the Reader; the entries own
// their strings.
struct Reader {
    std::span<const std::string_view> languages;
    std::vector<Entry> header;
    std::vector<Section> sections;

    // The list new entries go to: the header until the first heading, then the latest section. Ask
    // for it afresh after adding a section, as the vector may have moved its elements.
    std::vector<Entry>& Current() { return sections.empty() ? header : sections.back().entries; }
};

std::optional<LessonFault> ReadLines(std::string_view file, Reader& reader)
{
    int number = 0;
    // True only while the last entry of Current() may still grow. A heading or a blank line clears
    // it, so back() below is never called on an empty list.
    bool continuable = false;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        // A last line without a newline consumes the rest of the file, which ends the loop.
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
        ++number;
        // Files with Windows line ends read the same as others.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!IsUtf8(line))
            return LessonFault{LessonFault::Kind::NotUtf8, number, {}};
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') {
            // A comment line leaves a value open, so it may stand between a key and its
            // continuation; a blank line closes the value. Indented lines starting with '#' are
            // comments too and never become part of a value.
            continuable = content.empty() ? false : continuable;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(line.front()))) {
            if (!continuable)
                return LessonFault{LessonFault::Kind::BadLine, number, {}};
            // The line break and the indentation become one blank: "a" continued by "   b" gives
            // "a b".
            reader.Current().back().value += ' ';
            reader.Current().back().value += content;
            continue;
        }
        if (content.front() == '[') {
            if (content.back() != ']' || content.substr(0, 5) != "[task")
                return LessonFault{LessonFault::Kind::BadLine, number, {}};
            // Drops the five characters of "[task" and the closing bracket. "[task]" leaves an
            // empty id, which IsTaskId refuses.
            const std::string id(Trimmed(content.substr(5, content.size() - 6)));
            if (!IsTaskId(id))
                return LessonFault{LessonFault::Kind::BadId, number, id};
            for (const Section& section : reader.sections) {
                if (section.id == id)
                    return LessonFault{LessonFault::Kind::DuplicateId, number, id};
            }
            reader.sections.push_back({id, number, {}});
            continuable = false;
            continue;
        }
        // Splits at the first '=' only, so "check = x == 2" gives the key "check" and the value "x
        // == 2".
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            return LessonFault{LessonFault::Kind::BadLine, number, {}};
        std::string_view key = Trimmed(content.substr(0, equals));
        std::string language;
        if (const std::size_t open = key.find('['); open != std::string_view::npos) {
            if (key.back() != ']')
                return LessonFault{LessonFault::Kind::BadLine, number, {}};
            language = std::string(Trimmed(key.substr(open + 1, key.size() - open - 2)));
            key = Trimmed(key.substr(0, open));
            if (std::find(reader.languages.begin(), reader.languages.end(), language) == reader.languages.end())
                return LessonFault{LessonFault::Kind::UnknownLanguage, number, language};
            // The first language is stored as "", the same as no code at all. With the languages
            // de and en, "title" and "title[de]" therefore collide as duplicates below, while
            // "title[en]" is a separate entry.
            if (language == reader.languages.front())
                language.clear();
        }
        // Keys are unique within their own list only, so each task can have its own title. The
        // fault quotes the key as written, with its code.
        for (const Entry& entry : reader.Current()) {
            if (entry.key == key && entry.language == language)
                return LessonFault{LessonFault::Kind::DuplicateKey, number, std::string(Trimmed(content.substr(0, equals)))};
        }
        reader.Current().push_back({std::string(key), language, std::string(Trimmed(content.substr(equals + 1))), number});
        continuable = true;
    }
    return std::nullopt;
}

bool IsTextKey(std::string_view key)
{
    return std::find(std::begin(TextKeys), std::end(TextKeys), key) != std::end(TextKeys);
}

// Undoes the shortening of ReadLines: "" becomes the first language's code again, so that
// LessonText::In finds the text under it.
void Put(LessonText& text, const Entry& entry, std::string_view firstLanguage)
{
    text.byLanguage[entry.language.empty() ? std::string(firstLanguage) : entry.language] = entry.value;
}

std::optional<LessonFault> ReadHeader(const Reader& reader, Lesson& lesson)
{
    const auto& header = reader.header;
    if (header.empty() || header.front().key != "format")
        return LessonFault{LessonFault::Kind::NoFormat, header.empty() ? 1 : header.front().line, {}};
    const std::string& format = header.front().value;
    // The minimum keeps substr from throwing when the value is shorter than the name.
    // "rotationskurven-tasks 1" leaves " 1", trimmed to "1".
    const std::string_view version = Trimmed(std::string_view(format).substr(std::min(format.size(), FormatName.size())));
    if (format.substr(0, FormatName.size()) != FormatName || version.empty() ||
        !std::all_of(version.begin(), version.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return LessonFault{LessonFault::Kind::NoFormat, header.front().line, {}};
    // The length is tested first because std::stoi throws on numbers too large for an int; a
    // version of four or more digits is refused without being converted.
    if (version.size() > 3 || std::stoi(std::string(version)) != LessonFormatVersion)
        return LessonFault{LessonFault::Kind::NewerFormat, header.front().line, std::string(version)};
    // Starts after the format entry. A second plain "format" does not get here, as ReadLines has
    // already reported it as a duplicate.
    for (std::size_t k = 1; k < header.size(); ++k) {
        if (header[k].key != "title")
            return LessonFault{LessonFault::Kind::UnknownKey, header[k].line, header[k].key};
        Put(lesson.title, header[k], reader.languages.front());
    }
    return std::nullopt;
}

// Takes the entries in any order, then makes the checks that need the whole section. Faults of
// single entries therefore come before missing keys, and the check expression is parsed last.
std::variant<Task, LessonFault> ReadTask(const Section& section, std::span<const std::string_view> languages)
{
    Task task;
    task.id = section.id;
    task.line = section.line;
    std::optional<std::string> check;
    // Kept so that a fault in the expression points to the line where the check begins. Its column
    // counts within the joined value, not within a line of the file.
    int checkLine = 0;
    for (const Entry& entry : section.entries) {
        const bool plain = entry.language.empty();
        if (IsTextKey(entry.key)) {
            // `shows` is what remains after the other three, so a key added to TextKeys needs its
            // own branch here or its texts would land in `shows`.
            LessonText& text = entry.key == "title" ? task.title
                               : entry.key == "text" ? task.text
                               : entry.key == "hint" ? task.hint
                                                     : task.shows;
            Put(text, entry, languages.front());
            if (entry.key == "shows") {
                // Placeholders are checked in every language of the text, and only in `shows`.
                if (std::string unknown = UnknownPlaceholder(entry.value); !unknown.empty())
                    return LessonFault{LessonFault::Kind::UnknownPlaceholder, entry.line, unknown};
            }
        } else if (entry.key == "window" && plain) {
            const auto* window = std::find_if(std::begin(Windows), std::end(Windows),
                                              [&](const WindowEntry& w) { return w.keyword == entry.value; });
            if (window == std::end(Windows))
                return LessonFault{LessonFault::Kind::UnknownWindow, entry.line, entry.value};
            task.window = window->window;
        } else if (entry.key == "galaxy" && plain) {
            task.galaxy = entry.value;
        } else if (entry.key == "check" && plain) {
            check = entry.value;
            checkLine = entry.line;
        } else {
            // Also reached by window, galaxy or check with the code of a further language, such as
            // "window[en]" where de is the first: these have one value for all languages.
            return LessonFault{LessonFault::Kind::UnknownKey, entry.line, entry.key};
        }
    }
    // The galaxy is checked against the window, which may come after it.
    for (const Entry& entry : section.entries) {
        // A task without a galaxy entry has nothing to check and keeps the empty name.
        if (entry.key == "galaxy" && !KnownGalaxy(task.window, entry.value))
            return LessonFault{LessonFault::Kind::UnknownGalaxy, entry.line, entry.value};
    }
    const std::pair<std::string_view, const LessonText*> required[] = {{"title", &task.title}, {"text", &task.text}};
    for (const auto& [key, text] : required) {
        // A title in any one of the languages is enough, because Empty() only asks whether there
        // is an entry at all.
        if (text->Empty())
            return LessonFault{LessonFault::Kind::MissingKey, section.line, std::string(key)};
    }
    if (!check)
        return LessonFault{LessonFault::Kind::MissingKey, section.line, "check"};
    // The parsed check refers to quantities by their position in this table, so the values it is
    // later tested with must be in the same order.
    auto parsed = Check::Parse(*check, LessonQuantities());
    if (auto* fault = std::get_if<CheckFault>(&parsed))
        return LessonFault{LessonFault::Kind::BadCheck, checkLine, {}, *fault};
    task.check = std::get<Check>(std::move(parsed));
    return task;
}

}  // namespace

bool IsTaskId(std::string_view id)
{
    // An empty name fails by the first test, as all_of is true for an empty range.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' ||
               c == '_';
    });
}

// Tries the language, then the fallback, then the first entry in the order of the codes: with only
// en and fr present, asking for es with the fallback de gives en. The reference points into this
// object, so it lasts only as long as the entry does.
const std::string& LessonText::In(std::string_view language, std::string_view fallback) const
{
    // Static, so that the reference to the empty text stays valid after the call.
    static const std::string none;
    if (const auto found = byLanguage.find(language); found != byLanguage.end())
        return found->second;
    if (const auto found = byLanguage.find(fallback); found != byLanguage.end())
        return found->second;
    return byLanguage.empty() ? none : byLanguage.begin()->second;
}

std::variant<Lesson, LessonFault> ParseLesson(std::string_view file, std::span<const std::string_view> languages)
{
    // Tested before any reading. A file of exactly the limit is accepted, and the detail carries
    // the limit rather than the file's size.
    if (file.size() > LargestLessonFile)
        return LessonFault{LessonFault::Kind::TooLarge, 0, std::to_string(LargestLessonFile)};
    Reader reader{languages, {}, {}};
    if (auto fault = ReadLines(file, reader))
        return *fault;
    Lesson lesson;
    if (auto fault = ReadHeader(reader, lesson))
        return *fault;
    // The first faulty task ends the reading, and no partial lesson is returned.
    for (const Section& section : reader.sections) {
        auto task = ReadTask(section, languages);
        if (auto* fault = std::get_if<LessonFault>(&task))
            return *fault;
        lesson.tasks.push_back(std::get<Task>(std::move(task)));
    }
    if (lesson.tasks.empty())
        return LessonFault{LessonFault::Kind::NoTasks, 0, {}};
    return lesson;
}
