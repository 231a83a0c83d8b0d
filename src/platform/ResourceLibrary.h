// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program finds its device resource library ("VID_1209&PID_3170&MI_02.dll",
// the main window's background and texts): beside its own executable first,
// as the system it stands in for loads a library beside the program, then in
// the installed library folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zul::platform {

// In the order they are searched: the executable's folder;
// <executable's folder>/../share/quorvane-zul and ../lib/quorvane-zul (the
// installed layout, wherever the package was unpacked: the resource library
// in share, the pointer module in lib, where earlier versions also put the
// resource library); then <prefix>/share/quorvane-zul and
// <prefix>/lib/quorvane-zul of this build. Duplicates are left out.
std::vector<std::filesystem::path> ResourceLibraryFolders();

// The first file called fileName in those folders (or in the folders given);
// empty when none has it.
std::filesystem::path FindResourceLibrary(const std::string& fileName);
std::filesystem::path FindResourceLibrary(const std::string& fileName,
                                          const std::vector<std::filesystem::path>& folders);

}  // namespace zul::platform
