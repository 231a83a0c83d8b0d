// SPDX-License-Identifier: GPL-2.0-or-later
// The device resource library is looked for beside the program, then in the
// installed layout relative to it, then in this build's prefix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ResourceLibrary.h"

namespace zul::test {
namespace {

TEST(ResourceLibraryTest, FoldersStartBesideTheProgram) {
    const auto folders = platform::ResourceLibraryFolders();
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const auto prefix = self.parent_path().parent_path();
    ASSERT_GE(folders.size(), 5u);
    EXPECT_EQ(folders[0], self.parent_path());
    // The installed layout: the resource library in share, the module and the
    // resource library of earlier versions in lib.
    EXPECT_EQ(folders[1], prefix / "share" / "quorvane-zul");
    EXPECT_EQ(folders[2], prefix / "lib" / "quorvane-zul");
    EXPECT_EQ(folders[folders.size() - 2].filename(), "quorvane-zul");
    EXPECT_EQ(folders[folders.size() - 2].parent_path().filename(), "share");
    EXPECT_EQ(folders.back().filename(), "quorvane-zul");
    EXPECT_EQ(folders.back().parent_path().filename(), "lib");
}

TEST(ResourceLibraryTest, TheFirstFolderThatHasTheFileWins) {
    const auto root =
        std::filesystem::temp_directory_path() / ("zul-resource-" + std::to_string(getpid()));
    const std::string name = "VID_1209&PID_3170&MI_02.dll";
    for (const char* folder : {"bin", "lib", "other"}) {
        std::filesystem::create_directories(root / folder);
    }
    std::ofstream(root / "lib" / name) << "lib";
    std::ofstream(root / "other" / name) << "other";
    std::filesystem::create_directories(root / "bin" / name);  // a folder is not the library

    const struct {
        std::vector<std::filesystem::path> folders;
        std::filesystem::path expected;
    } cases[] = {
        {{root / "bin", root / "lib", root / "other"}, root / "lib" / name},
        {{root / "other", root / "lib"}, root / "other" / name},
        {{root / "bin", root / "missing"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FindResourceLibrary(name, c.folders), c.expected);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zul::test
