// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of a task: a small expression over named quantities of what the windows show, such
// as `chi2_per_point < 1.5 and galaxy == "NGC 3198"`. Teachers write them, so a check is parsed
// and its types are checked against the table of quantities once, when its file is read, and
// every fault is reported with the column where it lies.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class QuantityKind { Number, Text, Flag };

// What a name in a check stands for. A quantity may have no value at a moment (no read-out
// while the mouse is away from the chart, no MOND fit before "MOND anpassen"); a check that
// needs it is then not met.
struct QuantityInfo {
    std::string_view name;
    QuantityKind kind;
    std::string_view unit;         // of a number, as its texts show it; "" for none
    int decimals;                  // digits after the decimal mark when a text shows a number
    std::string_view description;  // for the README's list
};

using QuantityValue = std::variant<std::monostate, double, std::string, bool>;

// A value for each quantity of a table, by index; monostate where it has none now.
struct QuantityValues {
    std::span<const QuantityInfo> table;
    std::vector<QuantityValue> values;

    const QuantityValue* Find(std::string_view name) const;
};

struct CheckFault {
    enum class Kind {
        Syntax,           // detail: the closing ")" or '"' that is missing, if that is the fault
        UnknownQuantity,  // detail: the name
        UnknownFunction,  // detail: the name
        TypeMismatch,     // detail: the operator
        NotAFlag,         // the whole check is a number or a text
    };
    Kind kind;
    int column;  // 1-based, in the check's text
    std::string detail;
};

class Check {
public:
    // Parses `text` against the quantities of `table`; a fault says what is wrong and where.
    static std::variant<Check, CheckFault> Parse(std::string_view text, std::span<const QuantityInfo> table);

    // Whether the values meet the check. Texts are compared without regard to case and spaces,
    // so "ddo154" names the galaxy the list shows as "DDO 154".
    bool MetBy(const QuantityValues& values) const;

    const std::string& Text() const { return text_; }

    struct Node;

private:
    std::string text_;
    std::shared_ptr<const Node> root_;
};
