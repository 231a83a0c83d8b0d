// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a shell command line, as an owner would type it, and keeps what it
// printed on standard output and its exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zul::test {

struct CliRun {
    int exitCode = -1;  // -1: the command did not start or did not exit normally
    std::string output;
};

inline CliRun RunCommand(const std::string& command) {
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace zul::test
