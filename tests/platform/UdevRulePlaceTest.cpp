// SPDX-License-Identifier: GPL-2.0-or-later
// A user who may not open the mouse is told what fits where the program
// runs: installed, the rule is in place; from a build folder, how to copy it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/UdevRulePlace.h"

namespace zul::test {
namespace {

std::string Bare(const std::string& text) {
    return text;
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

TEST(UdevRulePlaceTest, TheFirstFolderWithTheRuleIsWhereItIsInstalled) {
    const auto root =
        std::filesystem::temp_directory_path() / ("zul-udev-" + std::to_string(getpid()));
    for (const char* folder : {"etc", "lib", "empty"}) {
        std::filesystem::create_directories(root / folder);
    }
    std::ofstream(root / "etc" / platform::kUdevRuleName) << "etc";
    std::ofstream(root / "lib" / platform::kUdevRuleName) << "lib";
    std::filesystem::create_directories(root / "empty" / platform::kUdevRuleName);

    const struct {
        std::vector<std::filesystem::path> folders;
        std::filesystem::path expected;
    } cases[] = {
        {{root / "empty", root / "lib", root / "etc"}, root / "lib" / platform::kUdevRuleName},
        {{root / "etc", root / "lib"}, root / "etc" / platform::kUdevRuleName},
        {{root / "empty", root / "missing"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FindInstalledUdevRule(c.folders), c.expected);
    }
    std::filesystem::remove_all(root);
}

TEST(UdevRulePlaceTest, AdviceFitsWhereTheProgramRuns) {
    const std::string installed =
        platform::UdevRuleAdvice("/usr/lib/udev/rules.d/70-quorvane-zul.rules",
                                 "/src/packaging/70-quorvane-zul.rules", Bare);
    EXPECT_EQ(installed,
              "The udev rule is in place (/usr/lib/udev/rules.d/70-quorvane-zul.rules): unplug the "
              "mouse and plug it in again.\n");

    const std::string fromBuild =
        platform::UdevRuleAdvice({}, "/home/me/zul src/packaging/70-quorvane-zul.rules", Quote);
    EXPECT_NE(fromBuild.find("  sudo cp '/home/me/zul src/packaging/70-quorvane-zul.rules' "
                             "/etc/udev/rules.d/\n"),
              std::string::npos)
        << fromBuild;
    EXPECT_NE(fromBuild.find("sudo udevadm control --reload"), std::string::npos) << fromBuild;
}

TEST(UdevRulePlaceTest, TheSourceRuleIsTheTreesOwn) {
    // The rule a build folder's program offers to copy is a file of its source tree.
    EXPECT_TRUE(platform::SourceUdevRule().is_absolute()) << platform::SourceUdevRule();
    EXPECT_TRUE(std::filesystem::is_regular_file(platform::SourceUdevRule()));
    EXPECT_EQ(platform::SourceUdevRule().filename(), platform::kUdevRuleName);
}

}  // namespace
}  // namespace zul::test
