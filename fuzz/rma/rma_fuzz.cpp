// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the .rma reader; a file that reads must write back
// to the same macro.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "macro/RmaFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zul::MacroEntry entry;
    entry.name = u"Listed";
    if (zul::ParseMacroFile(data, size, entry) != zul::RmaParse::kRead) {
        return 0;
    }
    if (entry.eventCount > zul::kMaxMacroEvents || !zul::IsValidMacroName(entry.name)) {
        std::abort();
    }
    const auto bytes = zul::SerializeMacroFile(entry);
    zul::MacroEntry again;
    if (zul::ParseMacroFile(bytes.data(), bytes.size(), again) != zul::RmaParse::kRead ||
        again.name != entry.name || again.eventCount != entry.eventCount ||
        again.events != entry.events || again.offsets != entry.offsets) {
        std::abort();
    }
    return 0;
}
