// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomGas.h"

#include "Constants.h"
#include "SparcCatalogue.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

GasComponent GasAtDistance(const GalaxyData& galaxy, double distanceMpc)
{
    // At twice the SPARC distance the radii double and the velocities grow by √2 ≈ 1.41, since v²
    // goes as mass over radius, D²/D.
    const double scale = distanceMpc / galaxy.distance;
    const double velocityScale = std::sqrt(scale);
    std::vector<double> radii;
    std::vector<double> velocities;
    for (const RotationPoint& p : galaxy.points) {
        radii.push_back(static_cast<double>(p.radius * scale * constants::Kiloparsec));
        // The factor 1000 turns km/s into m/s.
        velocities.push_back(p.gas * velocityScale * 1000);
    }
    return GasComponent(radii, velocities);
}

const GasComponent* ClassroomGas(const GalaxyProfile& galaxy)
{
    // Filled once, on the first call, and kept until the program ends, so the pointers handed out
    // stay valid. A galaxy missing from the catalogue leaves its slot empty.
    static const std::array<std::optional<GasComponent>, GalaxyCount> gases = [] {
        std::array<std::optional<GasComponent>, GalaxyCount> all;
        const CatalogueLoad& catalogue = SparcCatalogue();
        for (std::size_t k = 0; k < GalaxyCount; ++k) {
            const GalaxyProfile& g = Galaxies()[k];
            if (const GalaxyData* data = FindByName(catalogue.galaxies, g.sparcName))
                all[k] = GasAtDistance(*data, g.distance);
        }
        return all;
    }();
    const std::size_t k = GalaxyIndex(galaxy);
    return k < gases.size() && gases[k] ? &*gases[k] : nullptr;
}
