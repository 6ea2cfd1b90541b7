// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "Gas.h"
#include "GalaxyModel.h"

// The gas of a galaxy's SPARC mass model (F. Lelli, S. S. McGaugh & J. M. Schombert 2016,
// AJ 152, 157) moved to another distance D: radii × D/D_SPARC, velocities × √(D/D_SPARC), since
// a gas mass seen under the same angle and flux scales as D² and its radii as D.
GasComponent GasAtDistance(const GalaxyData& galaxy, double distanceMpc);

// The gas of a classroom galaxy at the classroom's distance, read once from the shipped SPARC
// files; nullptr when they cannot be read (see SparcCatalogue() for why).
const GasComponent* ClassroomGas(const GalaxyProfile& galaxy);
