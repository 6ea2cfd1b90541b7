// SPDX-License-Identifier: GPL-3.0-or-later
#include "Domain.h"

// Tests the disk and halo parameters to tell which parts can be computed, and reports failures as
// notices.
bool DiskDefined(const ModelState& s)
{
    return s.DiskScale > 0;
}

bool HaloDefined(const ModelState& s)
{
    return s.HaloDensity == 0 || s.HaloScale > 0 ||
           (s.HaloScale < 0 && !Entry(s.Halo).negativeScaleNotice);
}

std::vector<Notice> Notices(const ModelState& s)
{
    std::vector<Notice> notices;
    if (!DiskDefined(s))
        notices.push_back(Notice::DiskScaleNotPositive);
    // With a scale below zero, HaloDefined fails only where the entry holds a notice to
    // dereference.
    if (!HaloDefined(s))
        notices.push_back(s.HaloScale == 0 ? Notice::HaloScaleZero : *Entry(s.Halo).negativeScaleNotice);
    return notices;
}
