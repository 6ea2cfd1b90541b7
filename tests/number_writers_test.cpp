// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool's number writers, against values whose decimal expansion is known.
#include "NumberWriters.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberWriters, JsonNumbers)
{
    // The double nearest 0.1 is 0.1000000000000000055511…: 17 digits show that, the shortest
    // text that reads back the same double is 0.1.
    EXPECT_EQ(JsonAllDigits(0.1), "0.10000000000000001");
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    EXPECT_EQ(JsonNumber(-2.5e-300), "-2.5e-300");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
}

struct Written {
    const char* name;
    std::string (*write)(long double value, const std::string& separator, int precision);
    long double value;
    const char* separator;
    int precision;
    const char* text;
};

void PrintTo(const Written& row, std::ostream* os) { *os << row.name; }

class LocalisedNumbers : public testing::TestWithParam<Written> {};

TEST_P(LocalisedNumbers, CarryTheSeparator)
{
    const Written& row = GetParam();
    EXPECT_EQ(row.write(row.value, row.separator, row.precision), row.text);
}

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Infinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Rows, LocalisedNumbers,
    testing::Values(
        Written{"first column", Localised, 0.05L, ",", CellDigits, "0,05"},
        Written{"integer without point", Localised, 150, ",", CellDigits, "150"},
        Written{"exponent", Localised, 1234567, ",", CellDigits, "1,23457e+06"},
        Written{"separator of two bytes", Localised, 2.5L, "\u066B", CellDigits, "2\u066B5"},
        // 0.1000005L is 0.10000049999999999999996 in 80 bits, below the half that its double,
        // 0.100000500000000006, lies above.
        Written{"extended precision", Localised, 0.1000005L, ".", CellDigits, "0.1"},
        Written{"fewer digits", Localised, 0.23456L, ",", 2, "0,23"},
        Written{"decimals kept", LocalisedFixed, 2, ",", 3, "2,000"},
        Written{"tie to even", LocalisedFixed, 0.125L, ",", 2, "0,12"},
        Written{"not a number", Localised, NaN, ",", CellDigits, ""},
        Written{"infinite", LocalisedFixed, -Infinity, ",", 2, ""}),
    RowName());

}  // namespace
