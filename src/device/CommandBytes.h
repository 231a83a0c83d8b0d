// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse's command bytes, and the two report types of its replies.
#pragma once

#include <cstdint>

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

    // Read commands of the mouse that no operation of the program sends.
    CMD_UNUSED_READ_02 = 0x02,
    CMD_UNUSED_READ_06 = 0x06,
    CMD_UNUSED_READ_0F = 0x0F,
    CMD_UNUSED_READ_1B = 0x1B,
    CMD_UNUSED_READ_1C = 0x1C,
    CMD_UNUSED_READ_1E = 0x1E,
    // Command bytes the host never sends.
    CMD_NONE = 0x00,
    CMD_RESERVED_21 = 0x21,
    CMD_RESERVED_22 = 0x22,
    // The highest command byte the mouse knows.
    CMD_LAST = 0x26,
};

}  // namespace zul
