// SPDX-License-Identifier: GPL-2.0-or-later
// Multi-byte values on the wire and in the mouse's images are little-endian;
// they are read and written through these, never by casting bytes.
#pragma once

#include <cstdint>

namespace zul {

inline void PutLe16(std::uint8_t* at, unsigned value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

inline std::uint16_t GetLe16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace zul
