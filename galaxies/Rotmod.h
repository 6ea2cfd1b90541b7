// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mass-model files of the SPARC database (F. Lelli, S. S. McGaugh & J. M. Schombert 2016,
// AJ 152, 157), "NAME_rotmod.dat", and teachers' own files of the same form: comment lines
// starting with '#', one of them "# Distance = 13.8 Mpc", then rows of eight numbers
// separated by tabs or spaces: Rad Vobs errV Vgas Vdisk Vbul SBdisk SBbul (kpc, km/s, L☉/pc²).
// LF or CRLF line endings; blank lines are skipped. A file is read whole or not at all.

#include "GalaxyModel.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class RotmodError {
    CannotOpen,          // missing, a folder, unreadable
    TooLarge,            // more than MaxRotmodBytes
    NoDistance,          // no "# Distance = … Mpc" line
    BadDistance,         // a distance line without a positive, finite number of Mpc
    WrongColumnCount,    // a data row without exactly eight values
    NotANumber,          // text where a number belongs
    NotFinite,           // NaN, infinite or beyond double range
    ErrorNotPositive,    // errV ≤ 0
    RadiusNotPositive,   // Rad ≤ 0
    RadiiNotIncreasing,  // Rad not greater than the row before
    NoDataRows,
};

// A finite double as the files write it, with a decimal point whatever the user's locale, or
// the error (NotANumber, NotFinite) that keeps the text from being one.
std::optional<RotmodError> ParseNumber(std::string_view text, double& value);

// Far above any real file (the largest SPARC file has 115 rows, 5 kB), low enough that a
// wrong file is refused before it is read into memory.
inline constexpr std::size_t MaxRotmodBytes = 1 << 20;

inline constexpr std::size_t RotmodColumnCount = 8;
inline constexpr std::array<std::string_view, RotmodColumnCount> RotmodColumns{
    "Rad", "Vobs", "errV", "Vgas", "Vdisk", "Vbul", "SBdisk", "SBbul"};

struct RotmodFailure {
    RotmodError error;
    int line = 0;    // 1-based; 0 where the file as a whole is at fault
    int column = 0;  // 1-based index into RotmodColumns; 0 where no column is meant
    int found = 0;   // the number of values on the line, for WrongColumnCount
};

struct RotmodResult {
    std::optional<GalaxyData> galaxy;     // set exactly when failure is not
    std::optional<RotmodFailure> failure;
};

// Parses the text of one file; the galaxy gets the given name.
RotmodResult ParseRotmod(std::string_view text, std::string name);

// Reads and parses a file; the galaxy is named after the file ("NGC3198_rotmod.dat" → "NGC3198").
RotmodResult ReadRotmod(const std::filesystem::path& file);

std::string GalaxyNameFromFile(const std::filesystem::path& file);
