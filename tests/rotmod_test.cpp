// SPDX-License-Identifier: GPL-3.0-or-later
// The SPARC mass-model reader: the shipped catalogue, every kind of bad file, and a fuzz run
// that mutates a real file and must always end in a whole galaxy or a named error.
#include "Rotmod.h"
#include "SparcCatalogue.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

namespace {

using namespace std::string_literals;

const std::string Header = "# Distance = 13.8 Mpc\n# Rad\tVobs\terrV\tVgas\tVdisk\tVbul\tSBdisk\tSBbul\n"
                           "# kpc\tkm/s\tkm/s\tkm/s\tkm/s\tkm/s\tL/pc^2\tL/pc^2\n";
const std::string Row1 = "0.32\t24.40\t35.90\t-1.00\t63.28\t0.00\t1084.92\t0.00\n";
const std::string Row2 = "0.64\t43.30\t16.30\t2.50\t73.66\t0.00\t590.57\t0.00\n";

TEST(Rotmod, ReadsRowsAndDistanceWithAnyLineEnding)
{
    // Three spellings of the same two rows. The first has tabs and plain newlines; the second has
    // "\r\n", an empty line, a line of blanks and no column titles; the third has single blanks, a
    // plus sign, an exponent (1.63e1 is 16.3) and no newline after its last row.
    for (const std::string& text : {Header + Row1 + Row2,
                                    "# Distance = 13.8 Mpc\r\n\r\n" + Row1 + "  \r\n" + Row2 + "\r\n",
                                    Header + "0.32 24.4 35.9 -1 63.28 0 1084.92 0\n0.64 +43.3 1.63e1 2.5 73.66 0 590.57 0"}) {
        const RotmodResult r = ParseRotmod(text, "NGC3198");
        // An ASSERT, because the lines below dereference the optional; going on without a galaxy
        // would be undefined behaviour rather than a failed test.
        ASSERT_TRUE(r.galaxy) << text;
        EXPECT_FALSE(r.failure);
        EXPECT_EQ(r.galaxy->name, "NGC3198");
        EXPECT_DOUBLE_EQ(r.galaxy->distance, 13.8);
        ASSERT_EQ(r.galaxy->points.size(), 2u);
        const RotationPoint& p = r.galaxy->points[1];
        EXPECT_DOUBLE_EQ(p.radius, 0.64);
        EXPECT_DOUBLE_EQ(p.velocity, 43.3);
        EXPECT_DOUBLE_EQ(p.error, 16.3);
        EXPECT_DOUBLE_EQ(p.gas, 2.5);
        EXPECT_DOUBLE_EQ(p.disk, 73.66);
        // A negative gas velocity is data, not a fault: it must arrive with its sign.
        EXPECT_DOUBLE_EQ(r.galaxy->points[0].gas, -1);
        // Vbul is 0 in both rows, and a column of zeros counts as no bulge.
        EXPECT_FALSE(r.galaxy->HasBulge());
    }
}

struct BadFile {
    const char* name;
    std::string text;
    RotmodError error;
    // Counted from 1; 0 when the fault belongs to the file as a whole, such as a missing distance.
    int line;
    // Counted from 1; 0 when no single value is to blame, as with a wrong number of values or a
    // bad distance line.
    int column;
};

// GoogleTest finds this overload through the argument's namespace and prints the name; without it
// a failed case would be shown as the raw bytes of the struct.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class RotmodErrors : public testing::TestWithParam<BadFile> {};

// Runs once for each BadFile: the parser must give no galaxy and the expected code and place, and
// the German message must tell the same place.
TEST_P(RotmodErrors, NameTheLineAndGiveNoGalaxy)
{
    const BadFile& f = GetParam();
    const RotmodResult r = ParseRotmod(f.text, "Bad");
    EXPECT_FALSE(r.galaxy);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->error, f.error);
    EXPECT_EQ(r.failure->line, f.line);
    EXPECT_EQ(r.failure->column, f.column);
    // The words name the file, the line and the column as the code does.
    const std::string text = RotmodFailureText("bad.dat", *r.failure);
    EXPECT_TRUE(text.starts_with("\"bad.dat\"")) << text;
    // A fault with a line but no column reads "bad.dat", Zeile 5: and so on. The quoted name takes
    // 9 characters (7 and two quotes), so the match must start at index 9. With a column the line
    // number is followed by a comma instead of a colon, and without a line there is no such part;
    // both must give npos.
    EXPECT_EQ(text.find(", Zeile " + std::to_string(f.line) + ":"), f.line && !f.column ? 9 : std::string::npos) << text;
    if (f.column) {
        // Columns count from 1 and the table of their names from 0, hence the - 1: column 3 takes
        // RotmodColumns[2], which is shown as ", Spalte 3 (errV): ".
        EXPECT_NE(text.find(", Zeile " + std::to_string(f.line) + ", Spalte " + std::to_string(f.column) + " (" +
                            std::string(RotmodColumns[static_cast<std::size_t>(f.column - 1)]) + "): "),
                  std::string::npos)
            << text;
    }
}

// Each code has words of its own, with its numbers in them.
TEST(RotmodErrors, HaveTextsOfTheirOwn)
{
    // A set drops repeats, so two codes that shared a text would leave it smaller than the number
    // of codes checked below.
    std::set<std::string> texts;
    // Walks the codes by number, so it counts on them being consecutive from 0 with NoDataRows as
    // the last. A code added after NoDataRows would go untested until this bound and the count
    // below are moved.
    for (int code = 0; code <= static_cast<int>(RotmodError::NoDataRows); ++code) {
        const std::string text = RotmodFailureText("a.dat", {static_cast<RotmodError>(code), 0, 0, 7});
        EXPECT_TRUE(text.starts_with("\"a.dat\": ")) << text;
        // The quoted name, colon and blank take 9 bytes, so more than 12 means that at least four
        // bytes of explanation follow.
        EXPECT_GT(text.size(), 12u) << text;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(RotmodError::NoDataRows) + 1);
    EXPECT_EQ(RotmodFailureText("a.dat", {RotmodError::WrongColumnCount, 3, 0, 7}), "\"a.dat\", Zeile 3: 7 Werte statt 8");
    EXPECT_EQ(RotmodFailureText("a.dat", {RotmodError::TooLarge}),
              "\"a.dat\": ist größer als 1024 KiB, keine Massenmodell-Datei");
}

// The 's' suffix on the NUL case keeps the bytes after "\0"; as a plain literal the text would end
// there and fail for another reason. An empty file reports the missing distance, not the missing
// rows, so the distance is judged first. The huge file is all comment after its header and exceeds
// the limit by the header's length, so nothing but its size can refuse it. The last argument makes
// the names part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RotmodErrors,
    testing::Values(
        BadFile{"seven_columns", Header + Row1 + "0.64\t43.30\t16.30\t2.50\t73.66\t0.00\t590.57\n",
                RotmodError::WrongColumnCount, 5, 0},
        BadFile{"nine_columns", Header + Row1 + "0.64 43.30 16.30 2.50 73.66 0 590.57 0 1\n",
                RotmodError::WrongColumnCount, 5, 0},
        BadFile{"text_in_vobs", Header + "0.32\tfast\t35.90\t0\t63.28\t0\t1084.92\t0\n",
                RotmodError::NotANumber, 4, 2},
        BadFile{"decimal_comma", Header + "0,32\t24.40\t35.90\t0\t63.28\t0\t1084.92\t0\n",
                RotmodError::NotANumber, 4, 1},
        BadFile{"nul_byte", Header + "0.32\t24.4\0\t35.90\t0\t63.28\t0\t1084.92\t0\n"s,
                RotmodError::NotANumber, 4, 2},
        BadFile{"nan", Header + Row1 + "0.64\t43.30\t16.30\tnan\t73.66\t0\t590.57\t0\n",
                RotmodError::NotFinite, 5, 4},
        BadFile{"infinity", Header + "0.32\t24.40\t35.90\t0\t-inf\t0\t1084.92\t0\n",
                RotmodError::NotFinite, 4, 5},
        BadFile{"overflow", Header + "0.32\t24.40\t35.90\t0\t63.28\t1e999\t1084.92\t0\n",
                RotmodError::NotFinite, 4, 6},
        BadFile{"zero_error", Header + Row1 + "0.64\t43.30\t0\t2.50\t73.66\t0\t590.57\t0\n",
                RotmodError::ErrorNotPositive, 5, 3},
        BadFile{"negative_error", Header + "0.32\t24.40\t-3\t0\t63.28\t0\t1084.92\t0\n",
                RotmodError::ErrorNotPositive, 4, 3},
        BadFile{"zero_radius", Header + "0\t24.40\t3\t0\t63.28\t0\t1084.92\t0\n",
                RotmodError::RadiusNotPositive, 4, 1},
        BadFile{"radii_repeat", Header + Row1 + Row1, RotmodError::RadiiNotIncreasing, 5, 1},
        BadFile{"radii_fall", Header + Row2 + Row1, RotmodError::RadiiNotIncreasing, 5, 1},
        BadFile{"no_rows", Header, RotmodError::NoDataRows, 0, 0},
        BadFile{"empty", "", RotmodError::NoDistance, 0, 0},
        BadFile{"no_distance", Row1 + Row2, RotmodError::NoDistance, 0, 0},
        BadFile{"distance_text", "# Distance = far Mpc\n" + Row1, RotmodError::BadDistance, 1, 0},
        BadFile{"distance_unit", "# Distance = 13.8 kpc\n" + Row1, RotmodError::BadDistance, 1, 0},
        BadFile{"distance_zero", "# Distance = 0 Mpc\r\n" + Row1, RotmodError::BadDistance, 1, 0},
        BadFile{"distance_nan", "# Distance = nan Mpc\n" + Row1, RotmodError::BadDistance, 1, 0},
        BadFile{"huge", Header + std::string(MaxRotmodBytes, '#'), RotmodError::TooLarge, 0, 0}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(Rotmod, FilesThatCannotBeReadOrAreTooLarge)
{
    const std::filesystem::path folder = testing::TempDir();
    EXPECT_EQ(ReadRotmod(folder / "missing_rotmod.dat").failure->error, RotmodError::CannotOpen);
    // A folder exists but has no contents to read as a file, so it must count as one that cannot
    // be opened.
    EXPECT_EQ(ReadRotmod(folder).failure->error, RotmodError::CannotOpen);
    // This device never ends. The reader can answer TooLarge only by stopping at its limit;
    // reading to the end first would never return.
    EXPECT_EQ(ReadRotmod("/dev/zero").failure->error, RotmodError::TooLarge);
    const std::filesystem::path file = folder / "Mine_rotmod.dat";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(file) << Header << Row1;
    const RotmodResult r = ReadRotmod(file);
    ASSERT_TRUE(r.galaxy);
    // The ending "_rotmod.dat" is taken off whole to make the galaxy's name; a file without it, as
    // below, loses just its extension.
    EXPECT_EQ(r.galaxy->name, "Mine");
    EXPECT_EQ(GalaxyNameFromFile("teacher.txt"), "teacher");
}

// Pins the shipped data by its totals, so a file that is lost, doubled or read in part shows up as
// a changed count.
TEST(SparcCatalogue, ShipsEveryGalaxyWhole)
{
    const CatalogueLoad& load = SparcCatalogue();
    ASSERT_FALSE(load.failure) << load.failedFile;
    ASSERT_EQ(load.galaxies.size(), 175u);
    std::size_t rows = 0, bulges = 0, outwardGas = 0;
    std::set<std::string> names;
    for (const GalaxyData& g : load.galaxies) {
        rows += g.points.size();
        // HasBulge gives a bool, which adds 1 for a galaxy with a bulge and 0 for one without.
        bulges += g.HasBulge();
        for (const RotationPoint& p : g.points)
            outwardGas += p.gas < 0;
        names.insert(NormalisedGalaxyName(g.name));
    }
    EXPECT_EQ(rows, 3391u);
    EXPECT_EQ(bulges, 32u);
    EXPECT_EQ(outwardGas, 361u);
    EXPECT_EQ(names.size(), 175u);  // no two galaxies share a normalised name

    const GalaxyData* ngc3198 = FindByName(load.galaxies, "NGC 3198");
    ASSERT_TRUE(ngc3198);
    EXPECT_EQ(ngc3198->name, "NGC3198");
    EXPECT_DOUBLE_EQ(ngc3198->distance, 13.8);
    EXPECT_DOUBLE_EQ(ngc3198->points.front().radius, 0.32);
    // Compares addresses: both spellings must lead to the same element. Two null results would be
    // equal as well, so the next line checks that the galaxy is found at all.
    EXPECT_EQ(FindByName(load.galaxies, "ddo 64"), FindByName(load.galaxies, "DDO064"));
    EXPECT_TRUE(FindByName(load.galaxies, "DDO064"));
    EXPECT_TRUE(FindByName(load.galaxies, "ESO 079-G014"));
    EXPECT_FALSE(FindByName(load.galaxies, "M31"));
    // An empty name finds no galaxy here, while an empty search text in GalaxyNameMatches matches,
    // as the next test checks.
    EXPECT_FALSE(FindByName(load.galaxies, ""));
}

// What a search finds in the shipped catalogue, typed as people write the names.
TEST(SparcCatalogue, SearchFindsWhatPeopleType)
{
    struct Case {
        const char* typed;
        std::set<std::string> found;  // every galaxy found, or with `some` those among them
        // False asks for exactly the set above; true lets the search find further galaxies too.
        bool some;
    };
    // Blanks, letter case and zeros that lead a number do not count, so "UGC 2885" finds UGC02885.
    // Unfinished text matches as a beginning, with or without the zeros: "NGC 24" finds NGC0024 as
    // well as NGC2403.
    const Case cases[] = {
        {"DDO 154", {"DDO154"}, false},
        {"NGC 2841", {"NGC2841"}, false},
        {"UGC 2885", {"UGC02885"}, false},
        {"ugc2885", {"UGC02885"}, false},
        {"UGC02885", {"UGC02885"}, false},
        {" u g c 0 2885 ", {"UGC02885"}, false},
        {"ddo 64", {"DDO064"}, false},
        {"ESO 79-G14", {"ESO079-G014"}, false},
        {"F568-3", {"F568-3"}, false},
        // Halfway through typing a name: its zeros are not yet known to lead.
        {"UGC0", {"UGC02885", "UGC00128"}, true},
        {"UGC 28", {"UGC02885"}, true},
        {"NGC 24", {"NGC0024", "NGC2403"}, true},
        {"M31", {}, false},
        {"NGC 99999", {}, false},
    };
    for (const Case& c : cases) {
        // Adds the typed text to the message of a failure in this round, which would otherwise not
        // tell which case it was.
        SCOPED_TRACE(c.typed);
        std::set<std::string> found;
        for (const GalaxyData& g : SparcCatalogue().galaxies) {
            if (GalaxyNameMatches(g.name, c.typed))
                found.insert(g.name);
        }
        // std::includes needs both ranges sorted, which std::set provides.
        if (c.some)
            EXPECT_TRUE(std::includes(found.begin(), found.end(), c.found.begin(), c.found.end()));
        else
            EXPECT_EQ(found, c.found);
    }
    EXPECT_TRUE(GalaxyNameMatches("NGC3198", ""));
    EXPECT_TRUE(GalaxyNameMatches("NGC3198", "  "));
}

TEST(SparcCatalogue, RadialAccelerationsOfEveryPoint)
{
    const std::vector<GalaxyData>& galaxies = SparcCatalogue().galaxies;
    const CatalogueRelation relation = CatalogueAccelerations(galaxies);
    const std::vector<AccelerationPoint>& all = relation.points;
    // Two of the catalogue's 3391 rows give no point, yet all 175 galaxies count as contributing.
    EXPECT_EQ(all.size(), 3389u);
    EXPECT_EQ(relation.galaxies, 175);
    // Sorted by name, CamB's first row leads: 0.16 kpc, Vobs 1.99, Vgas 1.86, Vdisk 3.75 km/s.
    const double kmsPerKpc = 1e6 / 3.0856775814913673e19;  // (km/s)²/kpc in m/s²
    // The acceleration is V²/r: 1.99² / 0.16 is about 24.75 (km/s)²/kpc, or 8.0e-13 m/s². The
    // tolerance has to be this small because the values themselves are.
    EXPECT_NEAR(all[0].observed, 1.99 * 1.99 / 0.16 * kmsPerKpc, 1e-22);
    // Gas and disk add as squared velocities, the disk's weighted with 0.5: (3.46 + 7.03) / 0.16
    // is about 65.6 (km/s)²/kpc, or 2.1e-12 m/s².
    EXPECT_NEAR(all[0].baryonic, (1.86 * 1.86 + 0.5 * 3.75 * 3.75) / 0.16 * kmsPerKpc, 1e-22);
    for (const AccelerationPoint& p : all) {
        // Strictly above zero, while the observed value may be zero, as a measured velocity of 0
        // would give.
        EXPECT_GT(p.baryonic, 0);
        EXPECT_GE(p.observed, 0);
    }
}

TEST(SparcCatalogue, OneBadFileFailsTheFolderByName)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "catalogue";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "A_rotmod.dat") << Header << Row1;
    std::ofstream(folder / "B_rotmod.dat") << Header << Row2 << Row1;
    const CatalogueLoad load = LoadCatalogue(folder);
    // A was read without fault, but one bad file empties the whole result, so a caller never works
    // with part of a catalogue.
    EXPECT_TRUE(load.galaxies.empty());
    EXPECT_EQ(load.failedFile.filename(), "B_rotmod.dat");
    EXPECT_EQ(load.failure->line, 5);
    EXPECT_EQ(LoadCatalogue(folder / "none").failure->error, RotmodError::CannotOpen);
}

// Thousands of seeded mutations of a real file: every parse ends in a galaxy that keeps the
// format's promises or in an error with a line inside the file.
TEST(RotmodFuzz, MutatedFilesNeverGiveAHalfReadGalaxy)
{
    // Binary mode keeps the bytes as they are on disk, line endings included.
    std::ifstream in(SparcDataDirectory() / "NGC2403_rotmod.dat", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open gives an empty text too; the rounds would then mutate nothing and
    // test nothing.
    ASSERT_FALSE(original.empty());
    // The fixed seed gives the same mutations on each run, so a failure can be repeated.
    std::mt19937 random(20161);
    // Mostly characters that the format gives a meaning: digits, signs, exponents, separators, the
    // comment mark and the letters of nan, inf and Mpc. These reach deeper into the parser than
    // random bytes would; the last three stand for bytes that do not belong in such a file.
    const std::string alphabet = "0123456789.-+eE \t\r\n#naifMpc=\x01\x7f\xff";
    int parsed = 0, failed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(random() % 6);
        // Erasing can leave nothing, and the modulo by text.size() would then divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            // Takes out 1 to 40 bytes; erase stops at the end of the text when fewer are left.
            case 1: text.erase(at, 1 + random() % 40); break;
            case 2: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            // Copies up to 79 bytes from one place to another, which can double a row or join two.
            // substr makes its own string first, so inserting into the text it came from does no
            // harm.
            default: text.insert(at, text.substr(random() % text.size(), random() % 80)); break;
            }
        }
        const RotmodResult r = ParseRotmod(text, "Fuzz");
        // Exactly one of the two must be set: neither both nor none.
        ASSERT_NE(r.galaxy.has_value(), r.failure.has_value());
        if (r.failure) {
            ++failed;
            const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
            EXPECT_GE(r.failure->line, 0);
            EXPECT_LE(r.failure->line, lines);
            continue;
        }
        ++parsed;
        EXPECT_TRUE(std::isfinite(r.galaxy->distance) && r.galaxy->distance > 0);
        ASSERT_FALSE(r.galaxy->points.empty());
        // Starting at 0 lets one comparison check both rules: the first radius is positive and
        // each later one is larger than the one before.
        double previous = 0;
        for (const RotationPoint& p : r.galaxy->points) {
            EXPECT_GT(p.radius, previous);
            EXPECT_GT(p.error, 0);
            for (const double v : {p.velocity, p.gas, p.disk, p.bulge, p.surfaceDisk, p.surfaceBulge})
                EXPECT_TRUE(std::isfinite(v));
            previous = p.radius;
        }
    }
    EXPECT_GT(parsed, 100);  // the mutations exercise both outcomes
    EXPECT_GT(failed, 100);
}

}  // namespace
