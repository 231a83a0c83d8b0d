// SPDX-License-Identifier: GPL-2.0-or-later
// zulctl killed at random moments while it writes each kind of file: after
// every kill each file is wholly the old one or wholly the new one, and the
// temporaries of killed writers go when the file is next written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "device/FileStore.h"
#include "macro/TempFolder.h"

extern char** environ;

namespace zul::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundsPerKind = 20;
constexpr unsigned kSeed = 14;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "(missing)";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// One kind of file: the commands that make the old files, the commands that
// set the scene for the new ones, the command that is killed, and the files
// it writes (relative to the test's folder).
struct Kind {
    const char* name;
    std::vector<std::vector<std::string>> makeOld;
    std::vector<std::vector<std::string>> setScene;
    std::vector<std::string> command;
    std::vector<std::string> files;
};

class CrashSafety : public ::testing::Test {
  protected:
    // Starts zulctl in the test's folders; returns its process id.
    pid_t Start(const std::vector<std::string>& args) const {
        std::vector<std::string> env = {
            "HOME=" + folder_.Path().string(),
            "XDG_CONFIG_HOME=" + (folder_.Path() / "config").string(),
            "XDG_DATA_HOME=" + (folder_.Path() / "data").string(),
            "TMPDIR=" + folder_.Path().string(),
            "ZUL_NO_DEVICE_WAIT=1",
            "GSETTINGS_BACKEND=memory",
        };
        std::vector<std::string> argv = {ZULCTL_PATH,
                                         "--simulate=" + (folder_.Path() / "mouse.json").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (auto& a : argv) {
            argp.push_back(a.data());
        }
        argp.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int error = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(error, 0) << "cannot start zulctl";
        return pid;
    }

    // Runs zulctl to its end; its exit code.
    int Run(const std::vector<std::string>& args) const {
        const pid_t pid = Start(args);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::map<std::string, std::string> Snapshot(const Kind& kind) const {
        std::map<std::string, std::string> files;
        for (const auto& name : kind.files) {
            files[name] = ReadFile(folder_.Path() / name);
        }
        return files;
    }

    // The temporaries of ReplaceFile anywhere under the test's folder.
    std::vector<fs::path> Temporaries() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
            if (entry.is_regular_file() && IsTemporaryFileName(entry.path())) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    TempFolder folder_;
};

TEST_F(CrashSafety, AKilledWriterLeavesTheOldFileOrTheNewOne) {
    const Kind kinds[] = {
        {"state and settings",
         {{"set", "cpi1=800", "wheel=5"}},
         {},
         {"set", "cpi1=1600", "wheel=9"},
         {"mouse.json", "config/Quorvane Zul/pointer.conf"}},
        {"backup",
         {{"set", "cpi1=800"}, {"backup", "backup.json"}},
         {{"set", "cpi1=1600"}},
         {"backup", "backup.json"},
         {"backup.json"}},
        {".pro",
         {{"set", "cpi1=800"}, {"profile", "export", "1", "one.pro"}},
         {{"set", "cpi1=1600"}},
         {"profile", "export", "1", "one.pro"},
         {"one.pro"}},
        {".rma",
         {{"macro", "write", "./Fire.rma", "Fire", "0x001E@0", "0x801E@100"}},
         {},
         {"macro", "write", "./Fire.rma", "Fire", "0x001E@0", "0x801E@100", "0x0030@200",
          "0x8030@300"},
         {"Fire.rma"}},
    };
    std::mt19937 random(kSeed);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // zulctl runs in the folder, so that relative file names land there.
        const fs::path before = fs::current_path();
        fs::current_path(folder_.Path());
        for (const auto& command : kind.makeOld) {
            ASSERT_EQ(Run(command), 0);
        }
        const auto oldFiles = Snapshot(kind);
        for (const auto& command : kind.setScene) {
            ASSERT_EQ(Run(command), 0);
        }
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Run(kind.command), 0);
        const auto whole = std::chrono::steady_clock::now() - start;
        const auto newFiles = Snapshot(kind);
        for (const auto& [name, text] : newFiles) {
            ASSERT_NE(text, oldFiles.at(name)) << name << " is the same before and after";
        }

        int olds = 0;
        int news = 0;
        for (int round = 0; round < kRoundsPerKind; ++round) {
            for (const auto& [name, text] : oldFiles) {
                WriteFile(folder_.Path() / name, text);
            }
            const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(whole) *
                               std::uniform_int_distribution<int>(0, 120)(random) / 100;
            const pid_t pid = Start(kind.command);
            std::this_thread::sleep_for(delay);
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            for (const auto& [name, text] : Snapshot(kind)) {
                const bool isOld = text == oldFiles.at(name);
                const bool isNew = text == newFiles.at(name);
                EXPECT_TRUE(isOld || isNew) << name << " after a kill at " << delay.count()
                                            << " us is neither the old file nor the new one";
                olds += isOld ? 1 : 0;
                news += isNew ? 1 : 0;
            }
        }
        // Temporaries that killed writers left go when the file is next
        // written, once they are old enough not to be another writer's.
        const auto left = Temporaries();
        for (const auto& temporary : left) {
            fs::last_write_time(temporary, fs::file_time_type::clock::now() -
                                               std::chrono::minutes(kStaleTemporaryMinutes + 1));
        }
        ASSERT_EQ(Run(kind.command), 0);
        EXPECT_EQ(Temporaries(), std::vector<fs::path>{});
        std::printf(
            "%s: %d kills, files found old %d times and new %d times, %zu temporaries "
            "left by killed writers and removed by the next write\n",
            kind.name, kRoundsPerKind, olds, news, left.size());
        fs::current_path(before);
    }
}

}  // namespace
}  // namespace zul::test
