// SPDX-License-Identifier: GPL-2.0-or-later
// One operation per command of the mouse. Each builds its payload in a zeroed
// 59-byte staging area, calls SendCommand and returns its result (empty on
// success); read operations take their data from the input report only then.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "device/CommandBytes.h"
#include "device/DeviceError.h"
#include "device/FirmwareVersion.h"
#include "device/HidDeviceLink.h"

namespace zul {

// Bytes of a profile block after the block number and profile index: frame
// bytes 6..62 in both directions.
inline constexpr std::size_t kProfileBlockBytes = 57;
using ProfileBlockBytes = std::array<std::uint8_t, kProfileBlockBytes>;

// A read whose reply holds a value that indexes or sizes something outside
// what exists (the exchange itself succeeded) gives DeviceErrc::kValueOutOfRange.
// Profile indexes on the wire: 0..4.
inline constexpr std::uint8_t kMaxProfileIndex = 4;

// A profile name holds 54 characters; the read keeps at most 55 bytes' worth.
inline constexpr std::size_t kMaxProfileNameLength = 54;
inline constexpr std::size_t kNamePieceBytes = 52;

std::error_code SendHandshake(HidDeviceLink& link);
std::error_code SendUpgradeHandshake(HidDeviceLink& link);
std::error_code ReadFirmwareVersion(HidDeviceLink& link, FirmwareVersion& version);
// A reply naming a profile index above 4 is not taken: kValueOutOfRange, and
// `profileIndex` is left as it was.
std::error_code ReadActiveProfile(HidDeviceLink& link, std::uint8_t& profileIndex);
// The same; `reported` is the index the mouse gave, also when it is out of range.
std::error_code ReadActiveProfile(HidDeviceLink& link, std::uint8_t& profileIndex,
                                  std::uint8_t& reported);
std::error_code WriteActiveProfile(HidDeviceLink& link, std::uint8_t profileIndex);
std::error_code SendSaveBegin(HidDeviceLink& link);
std::error_code SendSaveEnd(HidDeviceLink& link);

std::error_code WriteProfileBlock(HidDeviceLink& link, std::uint8_t block,
                                  std::uint8_t profileIndex, const ProfileBlockBytes& bytes);
std::error_code ReadProfileBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profileIndex,
                                 ProfileBlockBytes& bytes);

// Sends nothing for an empty name. Names go out in Windows-1252, in pieces of
// at most 52 bytes; a name longer than 54 characters is cut to 54.
std::error_code WriteProfileName(HidDeviceLink& link, std::uint8_t profileIndex,
                                 std::u16string_view name);

struct ProfileNameRead {
    std::u16string name;  // at most 11 bytes' worth of UTF-8
    bool hasName = false;
};
// Result of the first failing request, else success; `out` holds what was collected.
std::error_code ReadProfileName(HidDeviceLink& link, std::uint8_t profileIndex,
                                ProfileNameRead& out);

}  // namespace zul
