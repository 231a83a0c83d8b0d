// SPDX-License-Identifier: GPL-2.0-or-later
// The one way the program replaces and reads files: whole or not at all, with
// a unique temporary beside the file, and never more than a format can need.
#include "device/FileStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "macro/TempFolder.h"

namespace zul {
namespace {

std::string Text(const std::filesystem::path& path) {
    const auto bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(ReplaceFile, TemporariesAreUniqueBesideTheFileAndAStoppedWriteChangesNothing) {
    test::TempFolder folder;
    const auto path = folder.Path() / "backup.json";
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "old", error)) << error;

    // A second writer of the same file, while the first one's temporary is
    // complete: each has its own temporary, in the file's folder.
    std::vector<std::filesystem::path> seen;
    const bool outer = ReplaceFile(path, "first", error, [&](const std::filesystem::path& mine) {
        seen.push_back(mine);
        const bool inner =
            ReplaceFile(path, "second", error, [&](const std::filesystem::path& theirs) {
                seen.push_back(theirs);
                return Text(mine) == "first" && Text(theirs) == "second" && Text(path) == "old";
            });
        return inner && Text(path) == "second";
    });
    EXPECT_TRUE(outer) << error;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
    for (const auto& temporary : seen) {
        EXPECT_EQ(temporary.parent_path(), folder.Path());
        EXPECT_TRUE(IsTemporaryFileName(temporary)) << temporary;
    }
    EXPECT_EQ(Text(path), "first");

    // A writer that dies before the rename leaves the old file whole.
    EXPECT_FALSE(ReplaceFile(path, "lost", error, [](const auto&) { return false; }));
    EXPECT_EQ(Text(path), "first");
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"backup.json"});
    EXPECT_FALSE(ReplaceFile(folder.Path() / "no-folder" / "x", "x", error));
    EXPECT_NE(error.find("no-folder"), std::string::npos) << error;
}

// Without the platform's file system nobody can tell whose a link is, so none
// is followed (the platform's tests follow the user's own).
TEST(ReplaceFile, KeepsPermissionsAndFollowsNoLinkOnItsOwn) {
    test::TempFolder folder;
    const auto path = folder.Path() / "pointer.conf";
    const auto link = folder.Path() / "link.conf";
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "a", error));
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(ReplaceFile(path, "b", error)) << error;
    EXPECT_EQ(Text(path), "b");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(path, link);
    EXPECT_FALSE(ReplaceFile(link, "c", error));
    EXPECT_NE(error.find("symbolic link of another user"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Text(path), "b");
}

TEST(TemporaryFileName, OnlyTheStoresOwnShape) {
    const std::pair<const char*, bool> cases[] = {
        {".Fire.rma.0123456789ab.tmp", true},
        {"..0123456789ab.tmp", true},
        {"Fire.rma.0123456789ab.tmp", false},  // not hidden
        {".Fire.rma.0123456789AB.tmp", false},
        {".Fire.rma.0123456789a.tmp", false},
        {".Fire.rma.tmp", false},
        {".macro-01234567.tmp", false},
        {"Fire.rma", false},
    };
    for (const auto& [name, temporary] : cases) {
        EXPECT_EQ(IsTemporaryFileName(name), temporary) << name;
    }
}

TEST(ReadWholeFile, NeverReadsMoreThanTheLimit) {
    test::TempFolder folder;
    const auto path = folder.Path() / "file";
    test::WriteBytes(path, std::vector<std::uint8_t>(100, 'x'));
    std::string text = "stale";
    EXPECT_EQ(ReadWholeFile(path, 100, text), FileRead::kOk);
    EXPECT_EQ(text, std::string(100, 'x'));
    EXPECT_EQ(ReadWholeFile(path, 99, text), FileRead::kTooLarge);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ReadWholeFile(folder.Path() / "missing", 100, text), FileRead::kCannotOpen);
    // A device is no file to read, however much it gives.
    EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 20, text), FileRead::kNotRegularFile);
    EXPECT_EQ(DescribeFileRead(FileRead::kTooLarge, 1 << 20),
              "is larger than any such file (limit 1 MiB)");
    EXPECT_EQ(DescribeFileRead(FileRead::kTooLarge, 64 * 1024),
              "is larger than any such file (limit 64 KiB)");
}

}  // namespace
}  // namespace zul
