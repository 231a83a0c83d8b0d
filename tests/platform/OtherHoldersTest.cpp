// SPDX-License-Identifier: GPL-2.0-or-later
// Other processes that hold a node open are found through /proc, by the file
// they hold, and named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/OtherHolders.h"
#include "support/FileHolder.h"

namespace zul::test {
namespace {

// Each test gets its own folder named by the process id. It holds the node "hidraw7", an unrelated
// file "other" and a symbolic link "link" to the node.
class OtherHoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("zul-holders-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        node_ = folder_ / "hidraw7";
        std::ofstream(node_) << "node";
        std::ofstream(folder_ / "other") << "other";
        // The link lets a test reach the same file under a second name, so finding the holders
        // must compare the files themselves, not path strings.
        std::filesystem::create_symlink(node_, folder_ / "link");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // True only when a holder has this pid and is named "zul-holder"; the pid alone is not enough.
    static bool Lists(const std::vector<platform::NodeHolder>& holders, pid_t pid) {
        return std::any_of(holders.begin(), holders.end(), [&](const platform::NodeHolder& h) {
            return h.pid == pid && h.name == "zul-holder";
        });
    }

    std::filesystem::path folder_;
    std::filesystem::path node_;
};

TEST_F(OtherHoldersTest, NamesTheChildThatHoldsTheNode) {
    FileHolder holder(node_);
    // Asserted first, because with nothing held open every lookup below would trivially find no
    // holders.
    ASSERT_TRUE(holder.Opened());
    // The node as named, and the same file reached through another name.
    for (const auto& path : {node_, folder_ / "link"}) {
        SCOPED_TRACE(path.string());
        const auto holders = platform::OtherHolders(path.string());
        EXPECT_TRUE(Lists(holders, holder.Pid()));
        EXPECT_NE(platform::DescribeHolders(holders).find("zul-holder (pid " +
                                                          std::to_string(holder.Pid()) + ")"),
                  std::string::npos);
    }
    // Another file, and a node that is not there, have no holders.
    EXPECT_FALSE(Lists(platform::OtherHolders((folder_ / "other").string()), holder.Pid()));
    // A path that does not exist, and the empty string, give an empty list rather than an error.
    EXPECT_TRUE(platform::OtherHolders((folder_ / "missing").string()).empty());
    EXPECT_TRUE(platform::OtherHolders("").empty());

    // After the release the same lookup finds nothing, so the result reflects what is open at the
    // time of the call.
    holder.Release();
    EXPECT_TRUE(platform::OtherHolders(node_.string()).empty());
}

TEST_F(OtherHoldersTest, ThisProcessIsNotAnotherHolder) {
    // This process holds its own descriptor on the node, and OtherHolders still reports nothing,
    // so its own pid is left out.
    const int fd = open(node_.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(platform::OtherHolders(node_.string()).empty());
    close(fd);
}

TEST(DescribeHoldersTest, ListsEveryHolder) {
    // No holders give an empty text; each holder becomes "name (pid N)", joined by ", " in the
    // order given.
    EXPECT_EQ(platform::DescribeHolders({}), "");
    EXPECT_EQ(platform::DescribeHolders({{12, "tool-a"}, {40, "tool b"}}),
              "tool-a (pid 12), tool b (pid 40)");
}

}  // namespace
}  // namespace zul::test
