// SPDX-License-Identifier: GPL-3.0-or-later
#include "MassModel.h"
#include "Parameters.h"
#include "Constants.h"
#include <gtest/gtest.h>
#include <cstdio>
TEST(Scratch, Print) {
    ModelState s;
    ApplyParameters(s, ParametersFromPositions(138, 39, -233, 105, true));
    for (int k : {5, 10, 15, 20, 25, 30}) {
        long double r = k * constants::Kiloparsec;
        std::printf("%d %.2Lf %.2Lf %.2Lf\n", k, DiskVelocity(s, r) / 1000, HaloVelocity(s, r) / 1000, TotalVelocity(s, r) / 1000);
    }
    auto t = ParameterTexts(s, ",");
    for (auto& x : t) std::printf("%s\n", x.c_str());
}
