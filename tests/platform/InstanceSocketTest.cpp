// SPDX-License-Identifier: GPL-2.0-or-later
// The folder of the single-instance socket: $XDG_RUNTIME_DIR when it is the
// user's alone, else a 0700 folder of the user's own under the temporary
// folder; a name someone else took first is passed over, never used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/InstanceSocket.h"

namespace zul::test {
namespace {

namespace fs = std::filesystem;

// Sets a variable for the life of the object (unset when `value` is empty).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(PrivateRuntimeFolder, OnlyAFolderOfTheUsersAloneIsUsed) {
    const fs::path root = fs::temp_directory_path() / ("zul-runtime-" + std::to_string(getpid()));
    const fs::path runtime = root / "run";
    const fs::path temp = root / "tmp";
    const fs::path first = temp / ("Zul-" + std::to_string(::geteuid()));
    const fs::path second = temp / ("Zul-" + std::to_string(::geteuid()) + "-1");
    const struct {
        const char* name;
        std::optional<std::string> runtimeVariable;
        std::function<bool()> prepare;  // false: the case cannot be made here
        fs::path expected;
        const char* noted;  // a part of the note; empty when nothing is noted
    } cases[] = {
        {"a private runtime folder", runtime.string(), [] { return true; }, runtime, ""},
        {"no runtime folder", std::nullopt, [] { return true; }, first, ""},
        {"a runtime folder open to others", runtime.string(),
         [&] { return ::chmod(runtime.c_str(), 0755) == 0; }, first,
         "$XDG_RUNTIME_DIR is not used"},
        {"a relative runtime folder", std::string("run"), [] { return true; }, first,
         "not an absolute path"},
        {"the name taken by an open folder", std::nullopt,
         [&] { return ::mkdir(first.c_str(), 0700) == 0 && ::chmod(first.c_str(), 0777) == 0; },
         second, "has mode 0777"},
        {"the name taken by a link to a private folder", std::nullopt,
         [&] { return ::symlink(runtime.c_str(), first.c_str()) == 0; }, second,
         "is a symbolic link"},
        {"the name taken by a file", std::nullopt, [&] { return std::ofstream(first).good(); },
         second, "is not a folder"},
        {"the name taken by another user", std::nullopt,
         [&] {
             return ::geteuid() == 0 && ::mkdir(first.c_str(), 0700) == 0 &&
                    ::chown(first.c_str(), 65534, 65534) == 0;
         },
         second, "belongs to user 65534"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::create_directories(runtime);
        fs::create_directories(temp);
        fs::permissions(runtime, fs::perms::owner_all);
        if (!c.prepare()) {
            ASSERT_TRUE(::geteuid() != 0) << "the case could not be made";
            continue;  // another user's folder needs root to make
        }
        const ScopedEnv runtimeVariable("XDG_RUNTIME_DIR", c.runtimeVariable);
        const ScopedEnv tempVariable("TMPDIR", temp.string());
        std::string note;
        EXPECT_EQ(platform::PrivateRuntimeFolder("Zul", note), c.expected);
        EXPECT_EQ(ModeOf(c.expected), 0700u);
        if (*c.noted == '\0') {
            EXPECT_EQ(note, "");
        } else {
            EXPECT_NE(note.find(c.noted), std::string::npos) << note;
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace zul::test
