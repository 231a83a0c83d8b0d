// SPDX-License-Identifier: GPL-2.0-or-later
// The per-user folders from the environment. GLib reads the environment once
// per process, so every case runs in a forked child that sets it first.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Paths.h"

namespace zul::test {
namespace {

// A disengaged optional means the variable is unset. An empty string means it is set but empty.
// The cases tell these two apart.
struct Environment {
    std::optional<std::string> home;
    std::optional<std::string> dataHome;
    std::optional<std::string> configHome;
};

// Both strings are left empty when FoldersIn fails to get an answer from the child.
struct Folders {
    std::string data;
    std::string config;
};

void Apply(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// The two folders as a child process with this environment finds them.
Folders FoldersIn(const Environment& environment) {
    // The pipe carries the child's two lines back to the parent; index 0 is the read end, index 1
    // the write end.
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    // Only the child changes its environment, and it does so before its first call into Paths.
    // That call is where the one reading per process happens, and the parent's environment stays
    // as it was.
    if (child == 0) {
        close(pipeEnds[0]);
        Apply("HOME", environment.home);
        Apply("XDG_DATA_HOME", environment.dataHome);
        Apply("XDG_CONFIG_HOME", environment.configHome);
        // Each folder is followed by a newline; the parent splits on these.
        const std::string text = platform::UserDataFolder().string() + '\n' +
                                 platform::UserConfigFolder().string() + '\n';
        const bool written =
            write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // _exit skips the atexit handlers and stdio flushing inherited from the test process, so
        // the child does no cleanup of the parent's test state. Its status tells whether the whole
        // text was written.
        _exit(written ? 0 : 1);
    }
    // The parent must close its copy of the write end; otherwise read would never see end of file
    // and the loop below would block.
    close(pipeEnds[1]);
    std::string text;
    std::array<char, 512> buffer{};
    // Reads in 512-byte pieces until end of file (0) or an error (-1).
    for (ssize_t got; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child and collects its exit status, which must be a normal exit with code 0.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos) {
        ADD_FAILURE() << "the child printed " << text;
        return {};
    }
    // The second part starts after the first newline and drops the final one. For "a\nb\n", size 4
    // and newline 1, substr(2, 4 - 1 - 2) gives "b".
    return {text.substr(0, newline), text.substr(newline + 1, text.size() - newline - 2)};
}

TEST(UserFolders, FollowTheBaseDirectoryRules) {
    struct Case {
        const char* what;
        Environment environment;
        Folders expected;
    };
    // The last case sets every variable but makes none of them absolute, so both folders come back
    // empty.
    const Case cases[] = {
        {"absolute XDG folders win",
         {"/home/owner", "/data/here", "/config/here"},
         {"/data/here/Quorvane Zul", "/config/here/Quorvane Zul"}},
        {"unset XDG folders fall back to the home folder",
         {"/home/owner", std::nullopt, std::nullopt},
         {"/home/owner/.local/share/Quorvane Zul", "/home/owner/.config/Quorvane Zul"}},
        {"empty XDG folders are unset",
         {"/home/owner", "", ""},
         {"/home/owner/.local/share/Quorvane Zul", "/home/owner/.config/Quorvane Zul"}},
        {"relative XDG folders are ignored",
         {"/home/owner", "data", "./config"},
         {"/home/owner/.local/share/Quorvane Zul", "/home/owner/.config/Quorvane Zul"}},
        {"no absolute folder at all gives none", {"relative/home", "data", "config"}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Folders found = FoldersIn(c.environment);
        EXPECT_EQ(found.data, c.expected.data);
        EXPECT_EQ(found.config, c.expected.config);
    }
}

// Without HOME the account's home folder is used, where the old reading of
// the environment found no folder at all.
TEST(UserFolders, WithoutHomeTheAccountsHomeFolder) {
    // Reads the password database entry of the real user id, which is where the home folder comes
    // from when HOME is unset.
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_dir == nullptr || account->pw_dir[0] != '/') {
        GTEST_SKIP() << "this account has no home folder in the password database";
    }
    const std::string home = account->pw_dir;
    // All three variables are unset, so the folders can only come from the account's home folder.
    const Folders found = FoldersIn({std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(found.data, home + "/.local/share/Quorvane Zul");
    EXPECT_EQ(found.config, home + "/.config/Quorvane Zul");
}

}  // namespace
}  // namespace zul::test
