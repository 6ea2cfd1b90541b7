// SPDX-License-Identifier: GPL-3.0-or-later
// All or nothing: a rename that fails after others succeeded puts every file back.
#include "OutputSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OutputSetRollBack : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("output-set-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_P(OutputSetRollBack, WhenTheSecondRenameFails)
{
    const bool firstExisted = GetParam();
    const fs::path first = folder_ / "first.json";
    const fs::path second = folder_ / "second.csv";
    if (firstExisted)
        std::ofstream(first) << "old";
    std::ofstream(second) << "old";

    OutputSet outputs;
    std::string error;
    ASSERT_TRUE(outputs.Add(first.string(), "new", error)) << error;
    ASSERT_TRUE(outputs.Add(second.string(), "new", error)) << error;
    ASSERT_TRUE(outputs.Prepare(error)) << error;
    // Now the second target is a folder that is not empty: no file can be renamed over it.
    fs::remove(second);
    fs::create_directory(second);
    std::ofstream(second / "inside") << "x";

    EXPECT_FALSE(outputs.Commit(error));
    EXPECT_NE(error.find("second.csv"), std::string::npos) << error;
    EXPECT_EQ(fs::exists(first), firstExisted);
    if (firstExisted) {
        EXPECT_EQ(Contents(first), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()),
              firstExisted ? 2 : 1);  // no temporary or second name left behind
}

INSTANTIATE_TEST_SUITE_P(FirstFile, OutputSetRollBack, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "replaced" : "new";
                         });

}  // namespace
