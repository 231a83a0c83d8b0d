// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config on a virtual mouse with a state file, ended by a signal once an
// APPLY has finished: the state file keeps the APPLY, as a real mouse keeps
// what it took, whether the program is asked to end or killed outright.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "device/WireBytes.h"
#include "sim/StateFile.h"

namespace zul::test {
namespace {

// What the program said it stores, and whether it said the save has ended.
struct Applied {
    int active = 0;  // 1..5
    unsigned cpi1 = 0;
    bool ended = false;
};

// Runs zul-config until it says "applied" (or ends, or a minute has gone by),
// then sends `sig` and waits for the end.
Applied ApplyThenSignal(const std::filesystem::path& home, const std::string& stateFile, int sig) {
    Applied applied;
    int out[2];
    if (pipe(out) != 0) {
        return applied;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        // The offscreen platform's notes would drown the test's own lines.
        const std::string errors = (home / "stderr.txt").string();
        if (FILE* log = std::fopen(errors.c_str(), "w")) {
            dup2(fileno(log), STDERR_FILENO);
        }
        close(out[0]);
        close(out[1]);
        for (const char* name :
             {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"}) {
            setenv(name, home.c_str(), 1);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::string simulate = "--simulate=" + stateFile;
        execl(ZUL_CONFIG, ZUL_CONFIG, simulate.c_str(), "--bench=apply-hold",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    pollfd wait{out[0], POLLIN, 0};
    while (text.find("applied\n") == std::string::npos && poll(&wait, 1, 60000) > 0) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    applied.ended = text.find("applied\n") != std::string::npos;
    std::sscanf(text.c_str() + std::min(text.size(), text.find("apply_target")),
                "apply_target active=%d cpi1=%u", &applied.active, &applied.cpi1);
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return applied;
}

TEST(KillAfterApplyTest, TheStateFileKeepsAFinishedApply) {
    for (const int sig : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGKILL");
        char pattern[] = "/tmp/zul-kill-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::filesystem::path home = pattern;
        const std::string file = (home / "mouse.json").string();

        const Applied applied = ApplyThenSignal(home, file, sig);
        ASSERT_TRUE(applied.ended)
            << "zul-config did not finish its APPLY; see " << (home / "stderr.txt");
        ASSERT_GE(applied.active, 1);

        ASSERT_TRUE(std::filesystem::exists(file)) << "no state file after the APPLY";
        sim::MouseState state;
        std::string error;
        ASSERT_TRUE(sim::LoadStateFile(file, state, error)) << error;
        const int index = applied.active - 1;
        EXPECT_EQ(state.activeProfile, index);
        // The first CPI level: frame bytes 7 and 8 of the profile's second block.
        EXPECT_EQ(GetLe16(&state.blocks[index][1][1]), applied.cpi1);
        std::filesystem::remove_all(home);
    }
}

}  // namespace
}  // namespace zul::test
