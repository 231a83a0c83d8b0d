// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/main/LibraryWalk.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "device/BuildConfig.h"

namespace zul::app {

namespace {

// The result is four upper-case hex digits, zero-padded: 0x00AB gives "00AB". Eight characters
// hold them and the terminator.
std::string Hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// "VID_", the vendor id, "&PID_" and the product id.
constexpr std::size_t kIdTextLength = 17;

}  // namespace

std::string DefaultLibraryName() {
    char text[64];
    std::snprintf(text, sizeof text, "VID_%04X&PID_%04X&MI_%02d.dll", config::kVendorId,
                  config::kProductId, config::kInterfaceNumber);
    return text;
}

std::string LibraryNameFromPath(const std::string& path) {
    // The 260-character copy does not take a longer path.
    if (path.size() >= kLibraryPathBuffer) {
        return {};
    }
    // Both ids must appear in the path as upper-case hex text exactly as given. Only after this
    // check is the path upper-cased to find "VID_" and "MI_".
    if (path.find(Hex4(config::kVendorId)) == std::string::npos ||
        path.find(Hex4(config::kProductId)) == std::string::npos) {
        return {};
    }
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::size_t vid = upper.find("VID_");
    // Seventeen characters must remain from "VID_", enough for both ids and "&PID_". They are
    // copied as found.
    if (vid == std::string::npos || upper.size() - vid < kIdTextLength) {
        return {};
    }
    std::string name = upper.substr(vid, kIdTextLength);
    // The first "MI_" anywhere in the path, with two characters after it, adds the interface
    // number; otherwise the name has none.
    const std::size_t mi = upper.find("MI_");
    if (mi != std::string::npos && upper.size() - mi >= 5) {
        name += "&MI_" + upper.substr(mi + 3, 2);
    }
    return name + ".dll";
}

// Only the first min(count, 50) entries are walked. Each entry with a path has its mark cleared,
// and the first whose name loads is marked and returned.
LibraryChoice ChooseResourceLibrary(HidInterfaceList& list, const LibraryLoader& load) {
    LibraryChoice choice;
    std::size_t i = 0;
    const std::size_t end = std::min(list.count, kLibraryWalkLimit);
    for (; i < end; ++i) {
        HidInterfaceRecord& entry = list.records[i];
        if (!entry.HasPath()) {
            continue;
        }
        entry.selectedMark = 0;
        const std::string name = LibraryNameFromPath(entry.path);
        if (name.empty() || !load(name)) {
            continue;
        }
        entry.selectedMark = 1;
        choice.loaded = true;
        choice.name = name;
        choice.selected = i;
        return choice;
    }
    // Here i is the walk's end. A list of 3 gives 3, which SelectedEntry turns into null; a list
    // of 60 gives 50, an entry never examined.
    choice.selected = i;
    choice.name = DefaultLibraryName();
    choice.fromDefault = true;
    choice.loaded = load(choice.name);
    return choice;
}

const HidInterfaceRecord* SelectedEntry(const HidInterfaceList& list, std::size_t selected) {
    // The index is checked against both count and the records' size, so neither a count beyond the
    // vector nor a short vector lets it through.
    if (selected >= list.count || selected >= list.records.size()) {
        return nullptr;
    }
    return &list.records[selected];
}

}  // namespace zul::app
