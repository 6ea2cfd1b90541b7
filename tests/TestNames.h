// SPDX-License-Identifier: GPL-3.0-or-later
// Parameterised tests are named after their rows, so that a name tells the case and stays the
// same from build to build; without a name the test list shows the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// The text as a test name, which GoogleTest allows only letters, digits and '_' in:
// "NGC 3198 -0,44 %" becomes "NGC_3198_minus0_44_percent".
inline std::string TestName(std::string_view text)
{
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '-') {
            name += "minus";
        } else if (c == '+') {
            name += "plus";
        } else if (c == '%') {
            separate();
            name += "percent";
        } else {
            separate();
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Names each row by the text its PrintTo gives, which failure messages show as well.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return TestName(testing::PrintToString(info.param));
    }
};
