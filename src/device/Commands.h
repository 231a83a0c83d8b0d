// One operation per command of the mouse. Each builds its payload in a zeroed
// 59-byte staging area, calls SendCommand and returns its result (0 = success);
// read operations take their data from the input report only when it is 0.
#pragma once

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/FirmwareVersion.h"
#include "device/HidDeviceLink.h"

namespace zul {

enum Command : std::uint8_t {
    CMD_WRITE_PROFILE_BLOCK = 0x03,
    CMD_READ_PROFILE_BLOCK = 0x04,
    CMD_FIRMWARE_START = 0x08,
    CMD_FIRMWARE_DATA = 0x09,
    CMD_WRITE_MACRO_HEADER = 0x0A,
    CMD_WRITE_MACRO_DATA = 0x0B,
    CMD_SET_ACTIVE_PROFILE = 0x0C,
    CMD_GET_ACTIVE_PROFILE = 0x0D,
    CMD_GET_FIRMWARE_VERSION = 0x11,
    CMD_HANDSHAKE = 0x13,
    CMD_ACKNOWLEDGE = 0x14,
    CMD_DATA = 0x15,
    CMD_WRITE_PROFILE_NAME = 0x17,
    CMD_READ_PROFILE_NAME = 0x1A,
    CMD_READ_MACRO_HEADER = 0x1F,
    CMD_READ_MACRO_DATA = 0x20,
    CMD_SAVE_BEGIN = 0x23,
    CMD_SAVE_END = 0x24,
    CMD_UPGRADE_HANDSHAKE = 0x25,
};

// Bytes of a profile block after the block number and profile index: frame
// bytes 6..62 in both directions.
inline constexpr std::size_t kProfileBlockBytes = 57;
using ProfileBlockBytes = std::array<std::uint8_t, kProfileBlockBytes>;

// The result of a read whose reply holds a value that indexes or sizes
// something and lies outside what exists (the exchange itself succeeded).
inline constexpr int kValueOutOfRange = ERANGE;
// Profile indexes on the wire: 0..4.
inline constexpr std::uint8_t kMaxProfileIndex = 4;

// A profile name holds 54 characters; the read keeps at most 55 bytes' worth.
inline constexpr std::size_t kMaxProfileNameLength = 54;
inline constexpr std::size_t kNamePieceBytes = 52;

int SendHandshake(HidDeviceLink& link);
int SendUpgradeHandshake(HidDeviceLink& link);
int ReadFirmwareVersion(HidDeviceLink& link, FirmwareVersion& version);
// A reply naming a profile index above 4 is not taken: kValueOutOfRange, and
// `profileIndex` is left as it was.
int ReadActiveProfile(HidDeviceLink& link, std::uint8_t& profileIndex);
int WriteActiveProfile(HidDeviceLink& link, std::uint8_t profileIndex);
int SendSaveBegin(HidDeviceLink& link);
int SendSaveEnd(HidDeviceLink& link);

int WriteProfileBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profileIndex,
                      const ProfileBlockBytes& bytes);
int ReadProfileBlock(HidDeviceLink& link, std::uint8_t block, std::uint8_t profileIndex,
                     ProfileBlockBytes& bytes);

// Sends nothing for an empty name. Names go out in Windows-1252, in pieces of
// at most 52 bytes; a name longer than 54 characters is cut to 54.
int WriteProfileName(HidDeviceLink& link, std::uint8_t profileIndex, std::u16string_view name);

struct ProfileNameRead {
    std::u16string name;  // at most 11 bytes' worth of UTF-8
    bool hasName = false;
};
// Result of the first failing request, else 0; `out` holds what was collected.
int ReadProfileName(HidDeviceLink& link, std::uint8_t profileIndex, ProfileNameRead& out);

}  // namespace zul
