// SPDX-License-Identifier: GPL-2.0-or-later
// The resources compiled into the program. The firmware this build carries is
// resource 3000 of type "HEX" (Intel HEX text with CR LF lines). The original
// product also shipped an unused second image as resource 3001; it is left out.
#pragma once

#include <optional>
#include <string_view>

namespace zul {

inline constexpr std::string_view kFirmwareResourceName = "#3000";
inline constexpr std::string_view kFirmwareResourceType = "HEX";

// A resource by name ("#3000") and type; nothing when the program has none.
std::optional<std::string_view> FindResource(std::string_view name, std::string_view type);

// Resource 3000 of type "HEX".
std::optional<std::string_view> FirmwareHexResource();

}  // namespace zul
