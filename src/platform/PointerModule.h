// SPDX-License-Identifier: GPL-2.0-or-later
// Finds and opens the GNOME pointer-settings module (libzul-pointer-gio.so) in
// the program's library folders, and refuses one whose table is not the one
// this program was built for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PointerModuleAbi.h"

namespace zul::platform {

struct PointerModuleLoad {
    // Null when the module could not be used; `why` then says what went wrong.
    const ZulPointerModule* module = nullptr;
    std::string why;
};

// The program's library folders (platform/ResourceLibrary.h): beside the
// executable, <executable>/../lib/quorvane-zul, the installed folder.
std::vector<std::filesystem::path> PointerModuleFolders();

// The module in the first of `folders` that has it. A module once loaded stays
// loaded for the life of the process: GLib's types cannot be unloaded.
PointerModuleLoad LoadPointerModule(const std::vector<std::filesystem::path>& folders);

}  // namespace zul::platform
