// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Finds the folder of galaxy files, loads it into one sorted catalogue and looks galaxies up in it
// by name. SparcCatalogue ties SparcDataDirectory and LoadCatalogue together and keeps the result
// for the rest of the run. The name functions compare normalised spellings, strictly in FindByName
// and by parts in GalaxyNameMatches. CatalogueAccelerations gathers the points of a whole
// catalogue into one list.
constexpr std::string_view SparcFolder = "rotationskurven/sparc";

// Follows Linux's link to the running executable, so the result does not depend on the working
// directory; an empty path means the link could not be read.
std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path SparcDataDirectory()
{
    // An empty variable counts as unset. The folder is not checked here; a wrong one shows up as
    // CannotOpen in LoadCatalogue.
    if (const char* folder = std::getenv("ROTATIONSKURVEN_SPARC_DIR"); folder && *folder)
        return folder;
    std::error_code ec;
    const std::filesystem::path installed =
        ProgramFolder() / ".." / ROTATIONSKURVEN_DATADIR / SparcFolder;
    if (std::filesystem::is_directory(installed, ec))
        return installed.lexically_normal();
    return ROTATIONSKURVEN_SOURCE_SPARC_DIR;
}

CatalogueLoad LoadCatalogue(const std::filesystem::path& folder)
{
    CatalogueLoad load;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error-code forms do not throw. An error in opening or advancing ends the loop and stays
    // in `ec` for the check below, so a half-read listing is never taken for a complete one.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().ends_with("_rotmod.dat"))
            files.push_back(it->path());
    }
    if (ec || files.empty()) {
        load.failedFile = folder;
        load.failure = RotmodFailure{RotmodError::CannotOpen};
        return load;
    }
    // A directory is listed in no particular order; sorting fixes the catalogue's order and which
    // of several bad files is reported.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        RotmodResult result = ReadRotmod(file);
        if (result.failure) {
            // Drops the galaxies read before the bad file, to keep the load all or nothing.
            load.galaxies.clear();
            load.failedFile = file;
            load.failure = result.failure;
            return load;
        }
        load.galaxies.push_back(std::move(*result.galaxy));
    }
    return load;
}

const CatalogueLoad& SparcCatalogue()
{
    // Built once and never changed, so pointers to its galaxies stay valid and can serve as keys
    // in a SparcSetting.
    static const CatalogueLoad load = LoadCatalogue(SparcDataDirectory());
    return load;
}

// Copies other characters in upper case without blanks and each run of digits without its leading
// zeros: "ddo 064" becomes "DDO64".
std::string NormalisedGalaxyName(std::string_view name)
{
    std::string out;
    std::size_t k = 0;
    while (k < name.size()) {
        const unsigned char c = static_cast<unsigned char>(name[k]);
        if (!std::isdigit(c)) {
            if (!std::isspace(c))
                out += static_cast<char>(std::toupper(c));
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
            ++end;
        const std::string_view number = name.substr(k, end - k);
        const std::size_t first = number.find_first_not_of('0');
        // A run of zeros alone keeps one, so that the number does not vanish from the name.
        out += first == std::string_view::npos ? "0" : number.substr(first);
        k = end;
    }
    return out;
}

namespace {

std::string Squeezed(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

// "UGC 2885" needs the normalised comparison, since "UGC2885" is no part of "UGC02885"; "UGC0"
// needs the squeezed one, since it is no part of "UGC2885". An empty search is found at position 0
// of any name.
bool GalaxyNameMatches(std::string_view name, std::string_view typed)
{
    // Either way: "UGC0" is on its way to "UGC02885" before the zero can count as leading.
    return Squeezed(name).find(Squeezed(typed)) != std::string::npos ||
           NormalisedGalaxyName(name).find(NormalisedGalaxyName(typed)) != std::string::npos;
}

// The pointer leads into the given vector and holds only while that vector lives and is not
// changed.
const GalaxyData* FindByName(const std::vector<GalaxyData>& galaxies, std::string_view name)
{
    const std::string wanted = NormalisedGalaxyName(name);
    // Unlike a search, a blank name finds nothing.
    if (wanted.empty())
        return nullptr;
    for (const GalaxyData& g : galaxies) {
        if (NormalisedGalaxyName(g.name) == wanted)
            return &g;
    }
    return nullptr;
}

CatalogueRelation CatalogueAccelerations(const std::vector<GalaxyData>& galaxies, RelationPoints which,
                                         double upsilonDisk, double upsilonBulge)
{
    CatalogueRelation all{{}, 0};
    for (const GalaxyData& g : galaxies) {
        const std::vector<AccelerationPoint> points = Accelerations(g, upsilonDisk, upsilonBulge, which);
        all.points.insert(all.points.end(), points.begin(), points.end());
        // A galaxy whose points were all left out does not count.
        all.galaxies += points.empty() ? 0 : 1;
    }
    return all;
}
