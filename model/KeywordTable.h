// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

// Look-ups in the tables whose rows name themselves by a `keyword`, as export options do.

// The row with that keyword; none for an unknown one.
template <typename Row>
const Row* RowWithKeyword(std::span<const Row> table, std::string_view keyword)
{
    for (const Row& row : table) {
        if (row.keyword == keyword)
            return &row;
    }
    return nullptr;
}

// Every keyword in the table's order, joined by `separator`.
template <typename Row>
std::string JoinedKeywords(std::span<const Row> table, std::string_view separator)
{
    std::string out;
    for (const Row& row : table)
        out.append(out.empty() ? "" : separator).append(row.keyword);
    return out;
}
