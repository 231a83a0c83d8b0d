// SPDX-License-Identifier: GPL-2.0-or-later
// zul-config put together: the mouse (real or virtual), the resource library,
// the single instance and the main window, run until the window closes.
#pragma once

#include <QStringList>
#include <chrono>

#include "app/shell/ShellOptions.h"

namespace zul::app {

// Where the device resource library is looked for: beside the program, then
// in the installed library folders (platform::ResourceLibraryFolders).
QStringList LibraryFolders();

// Runs the program with `options`; a QApplication must exist. `start` is when
// the process began its work (the benchmark's figures count from there).
// Returns the exit status.
int RunProgram(const ShellOptions& options,
               std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now());

}  // namespace zul::app
