// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartGeometry.h"

BarWidthPair BarWidths(const ModelState& s)
{
    // The added pixel keeps a zero mass visible; 1e41 kg gives 60 + 1.
    return {Round(s.HaloMass * BarScale) + 1, Round(s.DiskMass * BarScale) + 1,
            s.Gas ? Round(s.GasMass * BarScale) + 1 : 0};
}
