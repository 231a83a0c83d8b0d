// SPDX-License-Identifier: GPL-2.0-or-later
// Files that cannot be turned against the user: every kind of file the
// programs write refuses a link of another user, a device, a FIFO and a
// folder at its name, and every kind they read refuses a FIFO at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "config/ProFile.h"
#include "device/FileStore.h"
#include "device/FileSystem.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"
#include "macro/TempFolder.h"
#include "platform/FileLock.h"
#include "platform/PointerSettingsFile.h"
#include "platform/PosixFileSystem.h"
#include "sim/StateFile.h"
#include "support/FileTraps.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Runs `work`, whose file is `fifo`. A reader that waits for a writer there
// would hang the test: it is released (and the test fails) instead.
template <typename Work>
auto WithoutWaiting(const fs::path& fifo, Work work) {
    auto running = std::async(std::launch::async, work);
    while (running.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        // Opens only while a reader waits at the other end.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            ADD_FAILURE() << fifo << " was opened and waited on";
        }
    }
    return running.get();
}

// A file of each kind the programs write, written as the programs write it;
// `error` is the reason where the path gives one.
struct WrittenKind {
    const char* what;
    const char* name;
    std::function<bool(const fs::path&, std::string& error)> write;
};

const std::vector<WrittenKind>& WrittenKinds() {
    static const std::vector<WrittenKind> kinds = {
        {".pro", "sniper.pro",
         [](const fs::path& path, std::string& error) {
             const ProFileResult result = WriteProFile(path, ProFileContents{});
             error = result.error.Filled();
             return result.ok;
         }},
        {".rma", "Fire.rma",
         [](const fs::path& path, std::string& error) {
             MacroEntry entry;
             entry.name = u"Fire";
             UiText why;
             const bool written = WriteMacroFile(path, entry, {}, &why);
             error = why.Filled();
             return written;
         }},
        {"state file", "mouse.json",
         [](const fs::path& path, std::string& error) {
             return sim::SaveStateFile(path.string(), sim::MouseState::Defaults(), error);
         }},
        {"settings file", "pointer.conf",
         [](const fs::path& path, std::string&) {
             return platform::FilePointerSettings(path).SetMouseSpeed(12);
         }},
    };
    return kinds;
}

class FileTrapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::InstallFileSystem();
        oldMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(oldMask_);
        InstallFileSystem(nullptr);
    }

    mode_t oldMask_ = 0;
};

TEST_F(FileTrapsTest, WritesRefuseLinksOfOthersDevicesFifosAndFolders) {
    for (const WrittenKind& kind : WrittenKinds()) {
        for (const test::FileTrap& trap : test::FileTraps()) {
            if (trap.needsRoot && ::geteuid() != 0) {
                continue;  // giving a link to another user and making a device need root
            }
            SCOPED_TRACE(std::string(kind.what) + " at " + trap.what);
            test::TempFolder folder;
            const fs::path name = folder.Path() / kind.name;
            ASSERT_TRUE(trap.plant(name));
            const std::vector<std::string> before = test::FileNames(folder.Path());
            std::string error;
            const bool written = WithoutWaiting(name, [&] { return kind.write(name, error); });
            EXPECT_FALSE(written);
            EXPECT_TRUE(trap.intact(name));
            // No temporary is left, in the folder or beside a link's target.
            EXPECT_EQ(test::FileNames(folder.Path()), before);
            if (kind.what != std::string("settings file")) {
                EXPECT_NE(error.find(trap.said), std::string::npos) << error;
            }
        }
    }
}

// The lock beside the virtual mouse's state is opened, or created, as a
// plain file only: never through a link, never a device, FIFO or folder.
TEST_F(FileTrapsTest, TheStateLockIsAPlainFileOrNothing) {
    for (const test::FileTrap& trap : test::FileTraps()) {
        if (trap.needsRoot && ::geteuid() != 0) {
            continue;
        }
        SCOPED_TRACE(trap.what);
        test::TempFolder folder;
        const fs::path guarded = folder.Path() / "mouse.json";
        const fs::path lock = folder.Path() / "mouse.json.lock";
        ASSERT_TRUE(trap.plant(lock));
        std::string error;
        EXPECT_EQ(platform::FileLock::Acquire(guarded, error), nullptr);
        EXPECT_TRUE(trap.intact(lock));
        EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
    }
    test::TempFolder folder;
    std::string error;
    EXPECT_NE(platform::FileLock::Acquire(folder.Path() / "mouse.json", error), nullptr) << error;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "mouse.json.lock")));
}

// An own link is followed and stays a link; a replaced file keeps its
// permissions; a new file is the user's alone when it is a macro.
TEST_F(FileTrapsTest, OwnLinksAreFollowedAndPermissionsKeptOrChosen) {
    for (const WrittenKind& kind : WrittenKinds()) {
        SCOPED_TRACE(kind.what);
        test::TempFolder folder;
        const fs::path name = folder.Path() / kind.name;
        std::string error;
        ASSERT_TRUE(kind.write(name, error)) << error;
        const auto fresh = fs::status(name).permissions() & fs::perms::all;
        EXPECT_EQ(static_cast<int>(fresh), kind.what == std::string(".rma") ? 0600 : 0644);

        fs::create_directory(folder.Path() / "real");
        const fs::path real = folder.Path() / "real" / kind.name;
        fs::rename(name, real);
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write);
        fs::create_symlink(fs::path("real") / kind.name, name);
        test::WriteBytes(real, {});
        ASSERT_TRUE(kind.write(name, error)) << error;
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_GT(fs::file_size(real), 0u);
        EXPECT_EQ(static_cast<int>(fs::status(real).permissions() & fs::perms::all), 0660);
    }
}

// Each kind of file the programs read, read as they read it; true when it
// was refused.
struct ReadKind {
    const char* what;
    const char* name;
    std::function<bool(const fs::path&)> refused;
};

TEST_F(FileTrapsTest, ReadsRefuseAFifoAtOnce) {
    const ReadKind kinds[] = {
        {".pro", "sniper.pro",
         [](const fs::path& path) {
             ProFileContents contents;
             const ProFileResult result = ReadProFile(path, contents);
             return !result.ok &&
                    result.error.Filled().find("not a regular file") != std::string::npos;
         }},
        {".rma", "Fire.rma",
         [](const fs::path& path) {
             MacroEntry entry;
             RmaParse parse = RmaParse::kRead;
             return ReadMacroFile(path, entry, &parse) && parse == RmaParse::kRefused;
         }},
        {"state file", "mouse.json",
         [](const fs::path& path) {
             sim::MouseState state;
             std::string error;
             return !sim::LoadStateFile(path.string(), state, error) &&
                    error.find("not a regular file") != std::string::npos;
         }},
        {"settings file", "pointer.conf",
         [](const fs::path& path) {
             return platform::FilePointerSettings(path).MouseSpeed() == 10;  // the default
         }},
    };
    for (const ReadKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        test::TempFolder folder;
        const fs::path name = folder.Path() / kind.name;
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
        EXPECT_TRUE(WithoutWaiting(name, [&] { return kind.refused(name); }));
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(name)));
    }
}

// The platform's file system, but for the links named here, which it takes
// for another user's: what `lchown` to somebody else does, without root.
class OtherUsersLinks final : public FileSystem {
  public:
    explicit OtherUsersLinks(std::vector<fs::path> theirs)
        : platform_(CurrentFileSystem()), theirs_(std::move(theirs)) {}
    std::unique_ptr<OpenFile> CreateNew(const fs::path& path, fs::perms permissions) override {
        return platform_.CreateNew(path, permissions);
    }
    std::unique_ptr<OpenFile> OpenRegular(const fs::path& path, bool& notRegular) override {
        return platform_.OpenRegular(path, notRegular);
    }
    LinkOwner OwnerOfLink(const fs::path& path) override {
        return std::find(theirs_.begin(), theirs_.end(), path) != theirs_.end()
                   ? LinkOwner::kOtherUser
                   : platform_.OwnerOfLink(path);
    }
    bool CreateFolder(const fs::path& path) override { return platform_.CreateFolder(path); }
    bool SyncFolder(const fs::path& folder) override { return platform_.SyncFolder(folder); }

  private:
    FileSystem& platform_;
    std::vector<fs::path> theirs_;
};

// A folder on the way replaced by another user's link to their folder: the
// macro library neither lists, reads nor writes there, and no file of ours
// goes through it; an own link on the way is followed as before.
TEST_F(FileTrapsTest, FoldersReplacedByAnotherUsersLinkAreRefused) {
    struct Case {
        const char* what;
        const char* link;  // below the data folder, made a link to their folder
        bool theirs;
    };
    const Case cases[] = {
        {"the macro folder", "Quorvane Zul/MacroSet", true},
        {"the program's folder", "Quorvane Zul", true},
        {"the macro folder, an own link", "Quorvane Zul/MacroSet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const fs::path data = folder.Path() / "data";
        const fs::path program = data / "Quorvane Zul";
        const fs::path macros = program / "MacroSet";
        const fs::path them = folder.Path() / "theirs";
        fs::create_directories(them / "MacroSet");
        fs::create_directories(fs::path(data / c.link).parent_path());
        // Their folder holds a macro of theirs, wherever the link points in.
        const fs::path target = c.link == std::string("Quorvane Zul") ? them : them / "MacroSet";
        std::ofstream(target /
                      (c.link == std::string("Quorvane Zul") ? "MacroSet/Fire.rma" : "Fire.rma"))
            << "keep";
        fs::create_symlink(target, data / c.link);
        OtherUsersLinks system(c.theirs ? std::vector<fs::path>{data / c.link}
                                        : std::vector<fs::path>{});
        InstallFileSystem(&system);

        MacroLibrary library(macros);
        EXPECT_EQ(library.EntryCount(0), c.theirs ? 0u : 1u);
        MacroEntry fire;
        fire.name = u"Fire";
        RmaParse parse = RmaParse::kRead;
        ASSERT_TRUE(ReadMacroFile(macros / "Fire.rma", fire, &parse));
        EXPECT_EQ(parse, c.theirs ? RmaParse::kRefused : RmaParse::kIgnored);

        MacroEntry burst;
        burst.name = u"Burst";
        burst.eventCount = 1;
        burst.events[0] = 0x1E;
        ASSERT_TRUE(library.InsertEntryAt(0, library.EntryCount(0), burst));
        EXPECT_EQ(library.SaveModifiedEntries(), !c.theirs);
        std::string error;
        // Any file written through the link, the settings file's way.
        EXPECT_EQ(ReplaceFile(data / c.link / "pointer.conf", "x", error), !c.theirs);
        if (c.theirs) {
            ASSERT_EQ(library.SaveFailures().size(), 1u);
            EXPECT_NE(
                library.SaveFailures()[0].reason.Filled().find("symbolic link of another user"),
                std::string::npos)
                << library.SaveFailures()[0].reason.Filled();
            EXPECT_NE(error.find("symbolic link of another user"), std::string::npos) << error;
            // Their folders are as they were: one macro of theirs, untouched.
            EXPECT_EQ(test::traps::Text(them / "MacroSet/Fire.rma"), "keep");
            EXPECT_EQ(test::FileNames(them / "MacroSet"), std::vector<std::string>{"Fire.rma"});
            EXPECT_FALSE(fs::exists(target / "pointer.conf"));
        } else {
            EXPECT_TRUE(fs::is_regular_file(them / "MacroSet/Burst.rma"));
            EXPECT_TRUE(fs::is_symlink(data / c.link));
        }
        InstallFileSystem(nullptr);
        platform::InstallFileSystem();
    }
}

}  // namespace
}  // namespace zul
