// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fill.h"

// Copies the pattern as UTF-8 bytes, where '%' and the digits never occur inside a longer
// character, and appends each value without scanning it.
std::string Fill(const QString& pattern, std::initializer_list<std::string_view> values)
{
    const std::string text = pattern.toStdString();
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        // values.size() stands for "no place": with two values %2 gives 1 and is filled, %3 gives
        // 2 and is copied.
        const std::size_t place = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
        if (text[k] == '%' && place < values.size()) {
            out += values.begin()[place];
            ++k;
        } else {
            out += text[k];
        }
    }
    return out;
}
