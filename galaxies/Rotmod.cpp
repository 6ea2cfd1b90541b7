// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rotmod.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Turns the text of a rotation-curve file into a GalaxyData, or into one RotmodFailure that says
// what went wrong and where. ReadRotmod loads the bytes under a size limit and hands them to
// ParseRotmod with a name taken from the file name. ParseRotmod walks the text line by line, takes
// the distance from a comment line and a point from each data row, and stops at the first error.
// The helpers return views into the caller's text, which must therefore outlive them.
constexpr std::string_view Blank = " \t\r\v\f";
constexpr std::string_view RotmodSuffix = "_rotmod.dat";

std::string_view Trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(Blank);
    // An empty or all-blank text has no first character to cut from, so it ends here.
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(Blank) - first + 1);
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t k = 0;
    while ((k = line.find_first_not_of(Blank, k)) != std::string_view::npos) {
        // The last field has no blank behind it: find_first_of then gives npos, which min turns
        // into the line's length.
        const std::size_t end = std::min(line.find_first_of(Blank, k), line.size());
        fields.push_back(line.substr(k, end - k));
        k = end;
    }
    return fields;
}

// Only the text is lowered, so the word itself must be given in lower case.
bool StartsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k])
            return false;
    }
    return true;
}

// "Distance = 13.8 Mpc" (the comment's text): the distance, or none when malformed.
std::optional<double> ParseDistance(std::string_view text)
{
    // Cutting off the word by its length relies on the caller having checked with StartsWithWord
    // that the text begins with it.
    text = Trim(text.substr(std::string_view("distance").size()));
    if (text.empty() || text[0] != '=')
        return std::nullopt;
    const std::vector<std::string_view> rest = Fields(text.substr(1));
    double value = 0;
    // The order matters: the count guards rest[1], and ParseNumber, which returns a value only on
    // error, must fill `value` before it is compared. "= 13.8 Mpc" leaves the fields "13.8" and
    // "Mpc"; "13.8Mpc" is a single field and is refused.
    if (rest.size() != 2 || rest[1] != "Mpc" || ParseNumber(rest[0], value) || value <= 0)
        return std::nullopt;
    return value;
}

RotmodResult Fail(RotmodError error, int line = 0, int column = 0, int found = 0)
{
    return {std::nullopt, RotmodFailure{error, line, column, found}};
}

}  // namespace

std::optional<RotmodError> ParseNumber(std::string_view text, double& value)
{
    // from_chars takes no leading plus, so one is dropped: "+5" is read as "5". "+-5" keeps its
    // plus and is refused, where dropping it would let it pass as −5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
#ifdef __wasm__
    // WebAssembly's C++ library has no floating-point from_chars; strtod reads the same numbers
    // once what from_chars refuses and strtod takes (blanks, a sign '+', hexadecimal) is refused.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || std::isspace(static_cast<unsigned char>(digits[0])) || digits[0] == '+' ||
        (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
        return RotmodError::NotANumber;
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an older ERANGE would otherwise
    // be taken for this number's.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return RotmodError::NotANumber;
    if (errno == ERANGE || !std::isfinite(value))
        return RotmodError::NotFinite;
#else
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" fails. An empty text passes that test, its end
    // being its beginning, and is caught by the error code. Out of range is let through here
    // because "1e999" is well formed; the next check reports it as NotFinite.
    if (end != text.data() + text.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return RotmodError::NotANumber;
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        return RotmodError::NotFinite;
#endif
    return std::nullopt;
}

RotmodResult ParseRotmod(std::string_view text, std::string name)
{
    // Checked here as well as in ReadRotmod, since text can also be passed in directly.
    if (text.size() > MaxRotmodBytes)
        return Fail(RotmodError::TooLarge);
    GalaxyData galaxy;
    galaxy.name = std::move(name);
    std::optional<double> distance;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed ends at the text's end; start then becomes size + 1 and
        // the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Trimming also takes off the carriage return of a CRLF ending.
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty())
            continue;
        if (line[0] == '#') {
            const std::string_view comment = Trim(line.substr(1));
            // The first distance line counts and later ones are skipped unread. It may stand
            // anywhere, even below the rows, because its absence is judged only after the loop.
            if (!distance && StartsWithWord(comment, "distance")) {
                distance = ParseDistance(comment);
                if (!distance)
                    return Fail(RotmodError::BadDistance, lineNumber);
            }
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        // Must come before the loop below, which reads exactly RotmodColumnCount fields.
        if (fields.size() != RotmodColumnCount)
            return Fail(RotmodError::WrongColumnCount, lineNumber, 0, static_cast<int>(fields.size()));
        double v[RotmodColumnCount];
        for (std::size_t k = 0; k < RotmodColumnCount; ++k) {
            if (const std::optional<RotmodError> error = ParseNumber(fields[k], v[k]))
                return Fail(*error, lineNumber, static_cast<int>(k + 1));
        }
        const RotationPoint p{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        if (p.radius <= 0)
            return Fail(RotmodError::RadiusNotPositive, lineNumber, 1);
        // Radii must rise strictly, so a repeated radius fails too. NaN cannot slip through these
        // comparisons, as ParseNumber has refused it.
        if (!galaxy.points.empty() && p.radius <= galaxy.points.back().radius)
            return Fail(RotmodError::RadiiNotIncreasing, lineNumber, 1);
        if (p.error <= 0)
            return Fail(RotmodError::ErrorNotPositive, lineNumber, 3);
        galaxy.points.push_back(p);
    }
    if (!distance)
        return Fail(RotmodError::NoDistance);
    if (galaxy.points.empty())
        return Fail(RotmodError::NoDataRows);
    galaxy.distance = *distance;
    return {std::move(galaxy), std::nullopt};
}

std::string GalaxyNameFromFile(const std::filesystem::path& file)
{
    std::string name = file.filename().string();
    // The name must be longer than the suffix, so that a galaxy's name is never empty:
    // "_rotmod.dat" alone falls through to its stem "_rotmod". "NGC3198_rotmod.dat" has 18
    // characters, less 11 for the suffix, which leaves "NGC3198".
    if (name.size() > RotmodSuffix.size() && name.ends_with(RotmodSuffix))
        return name.substr(0, name.size() - RotmodSuffix.size());
    return file.stem().string();
}

RotmodResult ReadRotmod(const std::filesystem::path& file)
{
    std::error_code ec;
    // Some platforms open a folder as a stream and fail only on reading. With the error code the
    // test does not throw; a missing file gives false and fails at the opening below.
    if (std::filesystem::is_directory(file, ec))
        return Fail(RotmodError::CannotOpen);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(RotmodError::CannotOpen);
    // In pieces up to one past the limit, so a device or pipe without a size is refused too.
    std::string text;
    char buffer[1 << 16];
    // The last, partly filled read reports failure although it delivered bytes; gcount keeps them,
    // and the next read with none ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxRotmodBytes)
            return Fail(RotmodError::TooLarge);
    }
    // Reaching the end sets eof and fail but not bad, so this singles out a real read error, which
    // would otherwise pass off a truncated text as whole.
    if (in.bad())
        return Fail(RotmodError::CannotOpen);
    return ParseRotmod(text, GalaxyNameFromFile(file));
}
