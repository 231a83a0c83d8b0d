// SPDX-License-Identifier: GPL-2.0-or-later
// The command line of zul-config.
#pragma once

#include <string>
#include <vector>

#include "device/UiText.h"

namespace zul::app {

struct ShellOptions {
    bool simulate = false;
    std::string simulateFile;  // empty: the virtual mouse starts from its defaults
    bool trace = false;
    int simulateLatencyMs = 0;
    bool help = false;
    bool version = false;
    // Hidden: save a picture of the main window once it is ready, then end.
    std::string screenshotFile;
    // Hidden: save pictures of the start and of the four sections into a folder, then end.
    std::string screenshotFolder;
    // Hidden: a benchmark run (mapped, idle, ready, apply): the program prints
    // its figure on standard output and ends.
    std::string bench;
};

struct ShellParse {
    ShellOptions options;
    UiText error;  // empty when the command line was understood
};

// `args` without the program name.
ShellParse ParseShellOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string ShellUsage();

}  // namespace zul::app
