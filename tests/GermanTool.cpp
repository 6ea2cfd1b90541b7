// SPDX-License-Identifier: GPL-3.0-or-later
// The export tool's words these tests expect are German, whatever languages the user running
// them prefers: the tool takes the first of LANGUAGE before the locale's.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class GermanTool : public testing::Environment {
public:
    void SetUp() override { ::setenv("LANGUAGE", "de", 1); }
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GermanTool);

}  // namespace
