// SPDX-License-Identifier: GPL-3.0-or-later
#include "Domain.h"

bool DiskDefined(const ModelState& s)
{
    return s.DiskScale > 0;
}

bool HaloDefined(const ModelState& s)
{
    return s.HaloDensity == 0 || s.HaloScale > 0 || (s.IsothermalHalo && s.HaloScale < 0);
}

std::vector<std::string> Notices(const ModelState& s)
{
    std::vector<std::string> notices;
    if (!DiskDefined(s))
        notices.emplace_back("Die Skalenlänge der Scheibe muss größer als 0 sein.");
    if (!HaloDefined(s)) {
        notices.emplace_back(s.HaloScale == 0
                                 ? "Die Skalenlänge des Halos darf nicht 0 sein."
                                 : "Das NFW-Profil braucht eine Skalenlänge des Halos größer als 0.");
    }
    return notices;
}
