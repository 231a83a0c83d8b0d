// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the device resource library by the mouse's interface names: the
// library is named after the hardware id of the first interface whose
// name-derived library loads; the default name is tried when none does.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "device/HidInterface.h"

namespace zul::app {

// At most this many entries of the interface list take part in the walk.
inline constexpr std::size_t kLibraryWalkLimit = 50;
// A path is copied into a buffer of this many characters (terminator included).
inline constexpr std::size_t kLibraryPathBuffer = 260;

// "VID_1209&PID_3170&MI_02.dll": the configured ids and interface number 02.
std::string DefaultLibraryName();

// The library name an interface path gives ("VID_vvvv&PID_pppp[&MI_ii].dll"),
// or empty when the path takes no part (no ids, too long, no "VID_").
std::string LibraryNameFromPath(const std::string& path);

// Loads a library by name; true when it loaded.
using LibraryLoader = std::function<bool(const std::string& name)>;

struct LibraryChoice {
    bool loaded = false;
    std::string name;  // the name that loaded, or the default name tried last
    // The entry whose library was taken; when none was, the entry just behind
    // the last one examined (possibly past the end of the list).
    std::size_t selected = 0;
    bool fromDefault = false;
};

// Walks `list` (marking the chosen entry selected), then tries the default name.
LibraryChoice ChooseResourceLibrary(HidInterfaceList& list, const LibraryLoader& load);

// The selected entry of `list`, or null when `selected` is behind its end.
const HidInterfaceRecord* SelectedEntry(const HidInterfaceList& list, std::size_t selected);

}  // namespace zul::app
