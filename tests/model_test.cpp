// SPDX-License-Identifier: GPL-3.0-or-later
// Number layouts, slider mapping and the physics of disk and halo.
#include "Constants.h"
#include "DecimalDigits.h"
#include "MassModel.h"
#include "NumberFormat.h"
#include "Parameters.h"
#include "Rounding.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>

using constants::Kiloparsec;

// Stands outside the unnamed namespace because GoogleTest finds it through the namespace of
// DecimalDigits. The significand has 18 digits, the exponent belongs to the first: one half has
// 500000000000000000 and -1 and prints as 500000000000000000e-18.
static void PrintTo(const DecimalDigits& d, std::ostream* os)
{
    *os << d.significand << "e" << d.exponent - 17;
}

namespace {

struct FormatCase {
    long double value;
    int P;
    int D;
    const char* expected;
};

// Without this, GoogleTest would print a failing case as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " in " << c.P << ' ' << c.D << " as " << c.expected;
}

class FixedLayout : public testing::TestWithParam<FormatCase> {};

TEST_P(FixedLayout, GivesTheExpectedText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.P, c.D, ","), c.expected);
}

// Some rows fix less obvious rules. A value that rounds to zero loses its minus sign: -0.004 gives
// 0,00. With P = 3, 99.96 carries to 100,0 and stays in fixed layout, but 999.5 becomes 1E3 and
// 1048.3 becomes 1,05E3; with P = 5, 12345 is still written out.
const FormatCase FixedExamples[] = {
    FormatCase{1.38L, 3, 2, "1,38"}, FormatCase{4.3L, 3, 2, "4,30"},
    FormatCase{0.01L, 3, 2, "0,01"}, FormatCase{2.629L, 5, 2, "2,63"},
    FormatCase{1.485L, 5, 2, "1,49"}, FormatCase{-0.44L, 5, 2, "-0,44"},
    FormatCase{-0.004L, 5, 2, "0,00"}, FormatCase{31.8L, 5, 2, "31,80"},
    FormatCase{28.7L, 3, 1, "28,7"}, FormatCase{126.04L, 3, 1, "126,0"},
    FormatCase{0.04L, 3, 1, "0,0"}, FormatCase{0.05L, 3, 1, "0,1"},
    FormatCase{1048.3L, 3, 1, "1,05E3"}, FormatCase{999.5L, 3, 1, "1E3"},
    FormatCase{0.0L, 3, 1, "0,0"}, FormatCase{-0.0L, 5, 2, "0,00"},
    FormatCase{0.005L, 3, 2, "0,01"}, FormatCase{99.96L, 3, 1, "100,0"},
    FormatCase{-1234.5L, 3, 1, "-1,23E3"}, FormatCase{12345.0L, 5, 2, "12345,00"}};

INSTANTIATE_TEST_SUITE_P(Examples, FixedLayout, testing::ValuesIn(FixedExamples), RowName());

class ExponentLayout : public testing::TestWithParam<FormatCase> {};

TEST_P(ExponentLayout, GivesTheExpectedText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatExponent(c.value, c.P, c.D, ","), c.expected);
}

// The exponent carries a sign and at least two digits, E+00 for zero and E+100 where three are
// needed. Rounding can move a value up a decade: 9.995e-22 becomes 1,00E-21, not 10,00E-22.
const FormatCase ExponentExamples[] = {
    FormatCase{7.7467e-22L, 3, 2, "7,75E-22"}, FormatCase{1.01e-21L, 3, 2, "1,01E-21"},
    FormatCase{0.0L, 3, 2, "0,00E+00"}, FormatCase{3.535e-21L, 3, 2, "3,54E-21"},
    FormatCase{9.995e-22L, 3, 2, "1,00E-21"}, FormatCase{123456.0L, 3, 2, "1,23E+05"},
    FormatCase{-2.5e-3L, 3, 2, "-2,50E-03"}, FormatCase{1e100L, 3, 2, "1,00E+100"}};

INSTANTIATE_TEST_SUITE_P(Examples, ExponentLayout, testing::ValuesIn(ExponentExamples), RowName());

TEST(NumberLayouts, UseTheGivenSeparatorAndNoThousandsSeparator)
{
    EXPECT_EQ(FormatFixed(2.629L, 5, 2, "."), "2.63");
    // U+066B, the Arabic decimal separator, takes two bytes in UTF-8, so the separator has to be
    // handled as text and not as one char.
    EXPECT_EQ(FormatFixed(12345.0L, 5, 1, "\u066B"), "12345\u066B0");
    EXPECT_EQ(FormatExponent(7.7467e-22L, 3, 2, "."), "7.75E-22");
}

// The C library's locale must not reach the digits: ps_AF's decimal point is two bytes,
// fr_FR and tr_TR use a comma, de_CH groups with "’".
class LayoutsUnderCLocale : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // setlocale() returns null for a locale the machine lacks. The skip in SetUp() keeps the
        // test body from running in the wrong locale and passing for nothing.
        if (!std::setlocale(LC_ALL, GetParam()))
            GTEST_SKIP() << "locale " << GetParam() << " is not installed (Debian: locales-all)";
    }
    // The C locale belongs to the whole process, so leaving it set would reach the tests that run
    // afterwards.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(LayoutsUnderCLocale, GiveTheSameTexts)
{
    // The same tables as in the two layout tests, so the texts must not differ by a single byte.
    for (const FormatCase& c : FixedExamples)
        EXPECT_EQ(FormatFixed(c.value, c.P, c.D, ","), c.expected);
    for (const FormatCase& c : ExponentExamples)
        EXPECT_EQ(FormatExponent(c.value, c.P, c.D, ","), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LayoutsUnderCLocale,
                         testing::Values("ps_AF.UTF-8", "ar_EG.UTF-8", "de_CH.UTF-8", "fr_FR.UTF-8",
                                         "tr_TR.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "ps_AF.UTF-8" is cut to "ps_AF".
                             return std::string(info.param).substr(0, 5);
                         });

// What every text was made of before the integer path: the C++ library's 18 digits.
DecimalDigits ReferenceDigits(long double x)
{
    // Ample room: 18 digits, a point and an exponent of up to four digits with its sign. The sign
    // of x is dropped by fabs(), so x and -x give the same digits.
    char buffer[64];
    char* end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 17).ptr;
    // to_chars() writes no terminating zero, so the text is bounded by the returned end.
    std::string text(buffer, end);  // "d.ddddde±x"
    const std::size_t e = text.find('e');
    // Joins the digit before the point with the 17 after it. One half reads
    // 5.00000000000000000e-01, which gives the significand 500000000000000000 and the exponent -1.
    return {std::stoull(text.substr(0, 1) + text.substr(2, e - 2)), std::stoi(text.substr(e + 1))};
}

struct DigitsCase {
    const char* what;
    long double value;
    bool fast;  // within the integer path's range
};

void PrintTo(const DigitsCase& c, std::ostream* os)
{
    *os << c.what;
}

class DecimalDigitsTable : public testing::TestWithParam<DigitsCase> {};

TEST_P(DecimalDigitsTable, AreTheLibrarysDigitsOnBothPaths)
{
    const DigitsCase& c = GetParam();
    // Both signs are tried against digits without a sign, so the conversion has to ignore the
    // sign.
    for (const long double x : {c.value, -c.value}) {
        const DecimalDigits expected = ReferenceDigits(x);
        EXPECT_EQ(ToDecimalDigits(x), expected);
        const std::optional<DecimalDigits> fast = ToDecimalDigitsFast(x);
        // Checks which path is taken as well as its digits: a fast path that gave up too often
        // would still yield right digits through ToDecimalDigits().
        EXPECT_EQ(fast.has_value(), c.fast);
        // A missing result has already been judged by the line above and must not be dereferenced.
        if (fast) {
            EXPECT_EQ(*fast, expected);
        }
    }
}

// A tie needs a dyadic value whose exact decimal expansion ends in a 5 at the 19th digit:
// M × 2^-n with odd M and M × 5^n of 19 digits (n ≤ 27).
INSTANTIATE_TEST_SUITE_P(Cases, DecimalDigitsTable, testing::Values(
    DigitsCase{"tie 123456789012345678.5 keeps the even digit", 123456789012345678.5L, true},
    DigitsCase{"tie 123456789012345677.5 rounds the odd digit up", 123456789012345677.5L, true},
    DigitsCase{"tie 2^-27 = 7.450580596923828125e-9 keeps the even digit", 0x1p-27L, true},
    DigitsCase{"tie 3 x 2^-26 = 4.470348358154296875e-8 rounds up", 0x3p-26L, true},
    DigitsCase{"tie 123456789013 x 2^-10 keeps the even digit", 123456789013.0L * 0x1p-10L, true},
    DigitsCase{"tie 987654321003 x 2^-10 rounds up", 987654321003.0L * 0x1p-10L, true},
    DigitsCase{"just below 10^18 carries to 10^18", std::nextafter(1e18L, 0.0L), true},
    DigitsCase{"10^18 - 0.375 carries", 999999999999999999.625L, true},
    DigitsCase{"just below 10^17 carries", std::nextafter(1e17L, 0.0L), true},
    DigitsCase{"10^17", 1e17L, true},
    DigitsCase{"just above 10^17", std::nextafter(1e17L, 1e18L), true},
    DigitsCase{"just below 1e-5 carries", std::nextafter(1e-5L, 0.0L), true},
    DigitsCase{"just above 1e-21", std::nextafter(1e-21L, 1.0L), true},
    DigitsCase{"2^59, an exact 18-digit integer", 0x1p59L, true},
    DigitsCase{"2^-1", 0x1p-1L, true},
    DigitsCase{"2^-100", 0x1p-100L, true},
    DigitsCase{"2^-126, the smallest fast decade", 0x1p-126L, true},
    DigitsCase{"1.1e-38, estimated a decade low at the edge", 1.1e-38L, true},
    DigitsCase{"the largest significand below 2", 0x1.fffffffffffffffep0L, true},
    DigitsCase{"1.38", 1.38L, true},
    DigitsCase{"halo density 7.7467e-22", 7.7467e-22L, true},
    DigitsCase{"10^18 falls back", 1e18L, false},
    DigitsCase{"2^60 falls back", 0x1p60L, false},
    DigitsCase{"2^-127 falls back", 0x1p-127L, false},
    DigitsCase{"1e100 falls back", 1e100L, false},
    DigitsCase{"largest normal", std::numeric_limits<long double>::max(), false},
    DigitsCase{"smallest normal", std::numeric_limits<long double>::min(), false},
    DigitsCase{"smallest subnormal", std::numeric_limits<long double>::denorm_min(), false}),
    RowName());

TEST(DecimalDigits, NothingFastForZeroInfinityAndNaN)
{
    // These values have no first significant digit to place, so the fast path must return nothing
    // for them.
    for (const long double x : {0.0L, -0.0L, std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_FALSE(ToDecimalDigitsFast(x).has_value()) << x;
}

// Random significands in every binade from 2^-140 to 2^140, and values next to a rounding
// half of the 18th digit in every decade from 10^-40 to 10^30: the nearest long double to an
// 18-digit number with a 5 appended.
TEST(DecimalDigits, RandomSampleMatchesTheLibrary)
{
    // A fixed seed repeats the same sample in every run, so a failure can be reproduced.
    std::mt19937_64 random(20261215);
    int wrong = 0;
    std::ostringstream first;
    const auto check = [&](long double x) {
        const DecimalDigits expected = ReferenceDigits(x);
        const DecimalDigits digits = ToDecimalDigits(x);
        const bool fast = ToDecimalDigitsFast(x).has_value();
        // The lower bound belongs to the range and the upper one does not: 2^-126, about 1.18e-38,
        // is fast, while 2^-127 and 10^18 itself are not.
        const bool inRange = std::fabs(x) >= 1e-38L && std::fabs(x) < 1e18L;
        // The increment is reached only on a mismatch, so wrong counts them all, while the text is
        // written for the first one alone and a broad failure stays readable.
        if ((digits != expected || fast != inRange) && wrong++ == 0) {
            // The hexadecimal form gives the exact long double, which a rounded decimal would not.
            first << std::hexfloat << x << ": " << testing::PrintToString(digits) << " instead of "
                  << testing::PrintToString(expected) << (fast ? ", fast" : ", not fast");
        }
    };
    for (int e = -140; e <= 140; ++e) {
        for (int i = 0; i < 200; ++i) {
            // Setting the top bit makes the random integer lie in 2^63 to 2^64, so after scaling x
            // lies between 2^(e-1) and 2^e, for e = 0 between 0.5 and 1. The 64 random bits fit
            // the significand of an x87 long double.
            const long double x = std::ldexp(static_cast<long double>(random() | 1ULL << 63), e - 64);
            check(i % 2 == 0 ? x : -x);
        }
    }
    // Covers the numbers with exactly 18 digits, so the appended 5 is the 19th.
    std::uniform_int_distribution<std::uint64_t> digits(100'000'000'000'000'000ULL, 999'999'999'999'999'999ULL);
    for (int decade = -40; decade <= 30; ++decade) {
        for (int i = 0; i < 200; ++i) {
            // With the digits 123456789012345678 and decade 0 the text is 1234567890123456785e-18,
            // halfway between two 18-digit values. The nearest long double usually lies a hair to
            // one side, where a small error would round the wrong way.
            const std::string text = std::to_string(digits(random)) + "5e" + std::to_string(decade - 18);
            long double x = 0;
            // Unlike strtold(), from_chars() does not depend on the C locale.
            std::from_chars(text.data(), text.data() + text.size(), x);
            check(x);
        }
    }
    EXPECT_EQ(wrong, 0) << "first: " << first.str();
}

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    // 2.5 tells this rule from rounding halves up, which would give 3; 3.5 gives 4 under both.
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(3.5L), 4);
    EXPECT_EQ(Round(-2.5L), -2);
    EXPECT_EQ(Round(150.16L), 150);
    EXPECT_EQ(Round(34.24L), 34);
}

TEST(Round, SaturatesOutsideTheIntegerRange)
{
    EXPECT_EQ(Round(1e30L), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(Round(-1e30L), -2147483647 - 1);
}

struct SliderCase {
    int slider;  // 1 .. 4
    int position;
    const char* text;
};

void PrintTo(const SliderCase& c, std::ostream* os)
{
    *os << "ScrollBar" << c.slider << " at " << c.position;
}

// The model at slider positions, without the budget (which needs a galaxy).
ModelState ModelAt(const SliderPositions& positions, HaloProfile halo)
{
    ModelState s;
    // The state is new for each call, so no values carry over from one case to another.
    ApplyParameters(s, ParametersFromPositions(positions, halo));
    return s;
}

class SliderText : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderText, ShowsTheParameterOfThePosition)
{
    const SliderCase& c = GetParam();
    // The other three sliders keep these positions. The third is at -1000, where the density is
    // zero, unless the case moves it.
    int p[4] = {120, 34, -1000, -245};
    p[c.slider - 1] = c.position;
    const ModelState s = ModelAt({p[0], p[1], p[2], p[3]}, HaloProfile::Isothermal);
    EXPECT_EQ(ParameterTexts(s, ",")[c.slider - 1], c.text);
}

// The export tool's physical values find their slider through this inverse.
TEST_P(SliderText, ParameterLeadsBackToItsPosition)
{
    const SliderCase& c = GetParam();
    SliderPositions positions{120, 34, -1000, -245};
    // Pointers in slider order let the case's number select the field to set.
    int* p[] = {&positions.p1, &positions.p2, &positions.p3, &positions.p4};
    *p[c.slider - 1] = c.position;
    const Parameters parameters = ParametersFromPositions(positions, HaloProfile::Isothermal);
    // Has to keep the order of the sliders, because the same index picks the value here and the
    // slider in PositionValueOf().
    const long double values[] = {parameters.Sigma0, parameters.DiskScale, parameters.HaloDensity,
                                  parameters.HaloScale};
    // The inverse is compared before any rounding to a whole position, so the tolerance is a tiny
    // fraction of one slider step.
    EXPECT_NEAR(static_cast<double>(PositionValueOf(c.slider - 1, values[c.slider - 1])), c.position, 1e-9);
}

// The texts lie on straight lines. Slider 2 at -65 gives (-65 + 200) × 0.011 = 1.485, shown as
// 1,49; slider 3 at -233 gives (-233 + 1000) × 1.01e-24 = 7.7467e-22; slider 4 at -475 gives (-475
// + 500) × 0.0106 = 0.265, shown as 0,27. Positions below the zero point give negative lengths.
INSTANTIATE_TEST_SUITE_P(Edges, SliderText, testing::Values(
    SliderCase{1, 1, "0,01"}, SliderCase{1, 450, "4,50"}, SliderCase{1, 138, "1,38"},
    SliderCase{2, 600, "8,80"}, SliderCase{2, -65, "1,49"}, SliderCase{2, -198, "0,02"},
    SliderCase{2, -200, "0,00"}, SliderCase{2, -240, "-0,44"}, SliderCase{2, 0, "2,20"},
    SliderCase{3, -1000, "0,00E+00"}, SliderCase{3, 2500, "3,54E-21"},
    SliderCase{3, -233, "7,75E-22"}, SliderCase{3, 0, "1,01E-21"},
    SliderCase{4, 2500, "31,80"}, SliderCase{4, -475, "0,27"}, SliderCase{4, -500, "0,00"},
    SliderCase{4, 1950, "25,97"}, SliderCase{4, -600, "-1,06"}),
    RowName());

TEST(Parameters, ZeroPositionsAreExactlyZero)
{
    const Parameters p = ParametersFromPositions({1, -200, -1000, -500}, HaloProfile::Nfw);
    // Compared exactly and without a tolerance: the offsets must cancel, as in -200 + 200, and
    // leave no rounding remainder.
    EXPECT_EQ(p.DiskScale, 0);
    EXPECT_EQ(p.HaloDensity, 0);
    EXPECT_EQ(p.HaloScale, 0);
    EXPECT_EQ(p.Halo, HaloProfile::Nfw);
}

constexpr HaloProfile Iso = HaloProfile::Isothermal;
constexpr HaloProfile Nfw = HaloProfile::Nfw;

struct VelocityRow {
    const char* name;
    // The disk, halo and total velocities share this signature, so one test body serves them all.
    long double (*velocity)(const ModelState&, long double);
    HaloProfile halo;
    SliderPositions positions;
    double kmPerS[6];  // at 5, 10, 15, 20, 25, 30 kpc
};

void PrintTo(const VelocityRow& row, std::ostream* os) { *os << row.name; }

class VelocityTable : public testing::TestWithParam<VelocityRow> {};

TEST_P(VelocityTable, MatchesToTheShownDigit)
{
    const VelocityRow& row = GetParam();
        const ModelState s = ModelAt(row.positions, row.halo);
    for (int k = 0; k < 6; ++k) {
        // k = 0 to 5 gives 5 to 30 kpc, matching the columns of kmPerS.
        const long double r = 5 * (k + 1) * Kiloparsec;
        // The table holds one decimal, so a right value can be off by up to 0.05; the extra 0.001
        // covers values at that edge. The division turns m/s into km/s.
        EXPECT_NEAR(static_cast<double>(row.velocity(s, r) / 1000), row.kmPerS[k], 0.051)
            << row.name << " at " << 5 * (k + 1) << " kpc";
    }
}

// The rows also fit together, as velocities add in squares: at 5 kpc the root of 134.1² + 61.9² is
// 147.7, the first entry of the total.
INSTANTIATE_TEST_SUITE_P(Ngc3198, VelocityTable, testing::Values(
    VelocityRow{"disk", DiskVelocity, Iso, {138, 39, -233, 105},
                {134.1, 120.6, 98.4, 82.8, 72.5, 65.5}},
    VelocityRow{"halo", HaloVelocity, Iso, {138, 39, -233, 105},
                {61.9, 95.5, 112.9, 123.1, 129.7, 134.3}},
    VelocityRow{"total", TotalVelocity, Iso, {138, 39, -233, 105},
                {147.7, 153.8, 149.8, 148.4, 148.6, 149.4}},
    VelocityRow{"total NFW", TotalVelocity, Nfw, {115, 42, -830, 1950},
                {148.9, 154.4, 150.6, 149.0, 148.9, 149.1}}),
    RowName());

TEST(MassModel, Ngc3198Masses)
{
    const ModelState s = ModelAt({138, 39, -233, 105}, Iso);
    // By hand: 2π × 1.38 kg/m² × (2.629 kpc)² = 5.706e40 kg, where 2.629 kpc is (39 + 200) ×
    // 0.011.
    EXPECT_NEAR(static_cast<double>(TotalDiskMass(s)), 5.706e40, 0.0005e40);
    EXPECT_NEAR(static_cast<double>(HaloMassWithin(s, 30 * Kiloparsec)), 2.503e41, 0.0005e41);
}

TEST(MassModel, WithoutHaloDensityTheHaloIsAbsentWhateverItsScale)
{
    // A positive, a zero and a negative halo scale. At scale zero a plain formula would divide by
    // zero, and the resulting NaN would fail the exact comparisons below.
    for (int p4 : {105, -500, -600}) {
        for (const HaloProfile halo : {Iso, Nfw}) {
            const ModelState s = ModelAt({138, 39, -1000, p4}, halo);
            // In columns of 50 pc these are 50 pc, 5 kpc and 31.3 kpc.
            for (int i : {1, 100, 626}) {
                const long double r = i * 50 * constants::Parsec;
                EXPECT_EQ(HaloMassWithin(s, r), 0);
                EXPECT_EQ(HaloVelocity(s, r), 0);
                EXPECT_EQ(TotalVelocity(s, r), DiskVelocity(s, r));
            }
        }
    }
}

TEST(MassModel, DiskMassWithinRunsFromZeroToTheWholeDisk)
{
    const ModelState s = ModelAt({138, 39, -233, 105}, Iso);
    const long double aD = s.DiskScale;
    const long double whole = TotalDiskMass(s);
    // The share of an exponential disk inside x scale lengths is 1 - (1 + x) e^-x, which at x = 1
    // is 1 - 2/e, about 0.264.
    EXPECT_NEAR(static_cast<double>(DiskMassWithin(s, aD) / whole), 1 - 2 / std::exp(1.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(DiskMassWithin(s, 60 * aD) / whole), 1.0, 1e-15);
    // For small x the share is about x²/2, here 5e-7, just below the limit. Subtracting nearly
    // equal numbers carelessly would show up here.
    EXPECT_LT(DiskMassWithin(s, 1e-3L * aD), 1e-6L * whole);
}

TEST(MassModel, DiskVelocityPeaksNearTwoScaleLengths)
{
    const ModelState s = ModelAt({138, 39, -1000, 105}, Iso);
    long double best = 0;
    int bestColumn = 0;
    // Scans outwards in columns of 50 pc up to 31.3 kpc and keeps the first highest one.
    for (int i = 1; i <= 626; ++i) {
        const long double v = DiskVelocity(s, i * 50 * constants::Parsec);
        if (v > best) {
            best = v;
            bestColumn = i;
        }
    }
    EXPECT_NEAR(static_cast<double>(best / 1000), 134.8, 0.05);
    // 5.65 kpc is column 113, or 2.15 scale lengths of 2.629 kpc. The tolerance allows a
    // neighbouring column.
    EXPECT_NEAR(bestColumn * 0.05, 5.65, 0.051);
}

TEST(MassModel, HaloMassesFollowTheirClosedForms)
{
    // aH = 530 pc; far out the isothermal mass grows linearly, the NFW mass logarithmically.
    const double a = 0.53;
    const double r1 = 20;
    const double r2 = 30;
    const ModelState iso = ModelAt({138, 39, -233, -450}, Iso);
    // In the ratio of two radii the density and the constant factors cancel, so this checks the
    // shape of the mass curve alone. Lengths are in kpc on this side.
    const double isoRatio = (r2 - a * std::atan(r2 / a)) / (r1 - a * std::atan(r1 / a));
    EXPECT_NEAR(static_cast<double>(HaloMassWithin(iso, r2 * Kiloparsec) /
                                    HaloMassWithin(iso, r1 * Kiloparsec)),
                isoRatio, 1e-12);
    const ModelState nfw = ModelAt({138, 39, -233, -450}, Nfw);
    const auto shape = [a](double r) { return std::log((r + a) / a) - r / (r + a); };
    EXPECT_NEAR(static_cast<double>(HaloMassWithin(nfw, r2 * Kiloparsec) /
                                    HaloMassWithin(nfw, r1 * Kiloparsec)),
                shape(r2) / shape(r1), 1e-12);
}

TEST(MassModel, IsothermalHaloWithNegativeScaleEqualsItsMirror)
{
    // -550 and -450 lie 50 steps on either side of the zero at -500, so the scales are -530 pc and
    // +530 pc. The mass goes with a² (r - a atan(r/a)), which does not change with the sign of a.
    const ModelState negative = ModelAt({138, 39, 500, -550}, Iso);
    const ModelState positive = ModelAt({138, 39, 500, -450}, Iso);
    const long double r = 10 * Kiloparsec;
    EXPECT_NEAR(static_cast<double>(HaloMassWithin(negative, r) / HaloMassWithin(positive, r)), 1.0,
                1e-15);
}

TEST(MassModel, TinyDiskIsNearlyKeplerianBeyondTheDoubleRangeOfI0)
{
    // aD = 11 pc: from column 313 on I0(y) would overflow a double.
    const ModelState s = ModelAt({138, -199, -1000, 105}, Iso);
    const long double mass = TotalDiskMass(s);
    // The columns lie on both sides of a limit: r / (2 aD) is 709.1 at 312 and 711.4 at 313, while
    // exp() of a double overflows from about 709.8.
    for (int i : {300, 312, 313, 400, 626}) {
        const long double r = i * 50 * constants::Parsec;
        // From 15 kpc and beyond, a disk with a scale of 11 pc pulls almost like a point mass,
        // whose circular velocity is sqrt(G M / r).
        const long double kepler = std::sqrt(constants::G * mass / r);
        const long double v = DiskVelocity(s, r);
        EXPECT_TRUE(std::isfinite(v)) << i;
        EXPECT_NEAR(static_cast<double>(v / kepler), 1.0, 2e-5) << i;
    }
}

}  // namespace

namespace {

// Each profile's density, to check its enclosed mass against a numerical integration.
struct DensityCase {
    HaloProfile profile;
    // A plain function pointer, which the lambdas in the table can convert to because they capture
    // nothing.
    double (*density)(double x);  // ρ/ρ0 at x = r/aH
};

void PrintTo(const DensityCase& c, std::ostream* os) { *os << Entry(c.profile).keyword; }

class HaloProfileTable : public testing::TestWithParam<DensityCase> {};

TEST_P(HaloProfileTable, EnclosedMassIsTheIntegralOfItsDensity)
{
    const HaloProfileEntry& entry = Entry(GetParam().profile);
    EXPECT_EQ(entry.profile, GetParam().profile);
    // The keyword must lead back to the same profile, so two entries sharing one keyword would
    // fail here for one of them.
    EXPECT_EQ(HaloProfileByKeyword(entry.keyword), entry.profile);
    const long double rho0 = 1e-21L;
    const long double aH = 5 * Kiloparsec;
    // One radius well inside the scale radius, one at it and one well outside.
    for (const double x : {0.1, 1.0, 6.0}) {
        // Simpson's rule over 4π r² ρ(r), in units of aH.
        constexpr int Steps = 20000;
        const double h = x / Steps;
        double sum = 0;
        for (int k = 0; k <= Steps; ++k) {
            const double t = k * h;
            // The NFW density is infinite at the centre, and 0 times infinity would make the whole
            // sum NaN. The product t² ρ goes to 0 there, so 0 is the right value.
            const double f = t == 0 ? 0 : 4 * M_PI * t * t * GetParam().density(t);
            // The weights run 1, 4, 2, 4 and so on to 4, 1, which needs an even number of steps.
            sum += f * (k == 0 || k == Steps ? 1 : k % 2 ? 4 : 2);
        }
        // The sum was taken in units of aH and ρ0; the factor ρ0 aH³ turns it into a mass.
        const double integral = sum * h / 3 * static_cast<double>(rho0 * aH * aH * aH);
        EXPECT_NEAR(static_cast<double>(entry.enclosedMass(rho0, aH, x * aH)) / integral, 1.0, 1e-8) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, HaloProfileTable, testing::Values(
    DensityCase{HaloProfile::Isothermal, [](double x) { return 1 / (1 + x * x); }},
    DensityCase{HaloProfile::Nfw, [](double x) { return 1 / (x * (1 + x) * (1 + x)); }}),
    RowName());

TEST(HaloProfileTable, KnowsEveryProfileOnceAndNoOtherKeyword)
{
    // An assertion that stops the test, since the loop below proves completeness only for a table
    // of this size.
    ASSERT_EQ(HaloProfiles().size(), HaloProfileCount);
    // With each profile at its own index, none can occur twice or be missing.
    for (std::size_t k = 0; k < HaloProfiles().size(); ++k)
        EXPECT_EQ(Index(HaloProfiles()[k].profile), k);
    EXPECT_FALSE(HaloProfileByKeyword("burkert"));
    EXPECT_FALSE(HaloProfileByKeyword(""));
    // Only the isothermal sphere is computed for a negative scale.
    EXPECT_FALSE(Entry(HaloProfile::Isothermal).negativeScaleNotice);
    // The notice is what tells a profile that cannot take a negative scale from the isothermal
    // one, whose mass is the same for either sign.
    EXPECT_EQ(Entry(HaloProfile::Nfw).negativeScaleNotice, Notice::NfwScaleNotPositive);
}

}  // namespace
