// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberWriters.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// printf's text of the value at the precision, its point replaced by the separator.
std::string WithSeparator(const char* format, int precision, long double value, const std::string& separator)
{
    if (!std::isfinite(value))
        return "";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    std::string text = buffer;
    // The search is for ".", so it relies on a numeric locale that writes a point. A number
    // without one, such as "3", stays as it is; the separator may be several bytes long.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

}  // namespace

std::string JsonAllDigits(double value)
{
    char buffer[32];
    // Seventeen digits tell all doubles apart but show the binary rounding: 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end of the text.
    return std::string(buffer, result.ptr);
}

std::string HexColour(std::uint32_t rgb)
{
    char buffer[8];
    // The buffer holds exactly "#", six digits and the terminating zero, so rgb must not exceed
    // FFFFFF. The padding turns 0xFF into "#0000ff".
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb);
    return buffer;
}

std::string PlainNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string Localised(long double value, const std::string& separator, int significant)
{
    return WithSeparator("%.*Lg", significant, value, separator);
}

std::string LocalisedFixed(long double value, const std::string& separator, int decimals)
{
    return WithSeparator("%.*Lf", decimals, value, separator);
}
