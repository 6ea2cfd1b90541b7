// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 175 galaxies of the SPARC database (F. Lelli, S. S. McGaugh & J. M. Schombert 2016,
// AJ 152, 157), shipped with the program as their mass-model files.

#include "Rotmod.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the files are: $ROTATIONSKURVEN_SPARC_DIR when set, else the installed copy beside
// the program (../share/rotationskurven/sparc), else the source tree's.
std::filesystem::path SparcDataDirectory();

struct CatalogueLoad {
    std::vector<GalaxyData> galaxies;        // sorted by name; empty when failure is set
    std::filesystem::path failedFile;        // the file that failed, or the folder
    std::optional<RotmodFailure> failure;
};

// Every "*_rotmod.dat" of a folder, all or nothing; no files at all is CannotOpen of the folder.
CatalogueLoad LoadCatalogue(const std::filesystem::path& folder);

// The shipped catalogue, read once on first use (safe from any thread).
const CatalogueLoad& SparcCatalogue();

// "NGC3198", "NGC 3198", "ngc3198" and "DDO 64" for DDO064 all name the same galaxy: case,
// blanks and leading zeros of numbers do not count.
std::string NormalisedGalaxyName(std::string_view name);

// Whether a search for `typed` finds the galaxy `name`: a part of its name, with case and blanks
// not counting, and leading zeros of its numbers neither ("UGC 2885" and "ugc02885" find
// "UGC02885"). Nothing typed finds every galaxy.
bool GalaxyNameMatches(std::string_view name, std::string_view typed);

// The galaxy of that name in a catalogue, or nullptr.
const GalaxyData* FindByName(const std::vector<GalaxyData>& galaxies, std::string_view name);

// The points of a catalogue on the radial acceleration relation.
struct CatalogueRelation {
    std::vector<AccelerationPoint> points;  // galaxy by galaxy
    int galaxies;                           // those with at least one point
};

// Every point of every galaxy on the radial acceleration relation (S. S. McGaugh, F. Lelli &
// J. M. Schombert 2016, PRL 117, 201101) that `which` takes, at the given mass-to-light ratios;
// points with V_bar² ≤ 0 have no place on its logarithmic axes and are left out (2 of the
// 3391 at Υ_disk 0.5, Υ_bulge 0.7).
CatalogueRelation CatalogueAccelerations(const std::vector<GalaxyData>& galaxies,
                                         RelationPoints which = RelationPoints::All,
                                         double upsilonDisk = DefaultUpsilonDisk,
                                         double upsilonBulge = DefaultUpsilonBulge);
