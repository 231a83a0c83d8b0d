// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/FirmwareResource.h"

#include <cstddef>

namespace zul::resources {
// Generated at build time from res/firmware (FirmwareHex3000.cpp).
extern const unsigned char kFirmwareHex3000[];
extern const std::size_t kFirmwareHex3000Size;
}  // namespace zul::resources

namespace zul {

// Only this one name and type pair is known; any other pair, including the right name with another
// type, gives nullopt. The view's size comes from the generated size constant, not from a
// terminator.
std::optional<std::string_view> FindResource(std::string_view name, std::string_view type) {
    if (name == kFirmwareResourceName && type == kFirmwareResourceType) {
        return std::string_view(reinterpret_cast<const char*>(resources::kFirmwareHex3000),
                                resources::kFirmwareHex3000Size);
    }
    return std::nullopt;
}

// Shorthand for the one resource FindResource knows.
std::optional<std::string_view> FirmwareHexResource() {
    return FindResource(kFirmwareResourceName, kFirmwareResourceType);
}

}  // namespace zul
