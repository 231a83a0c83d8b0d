// SPDX-License-Identifier: GPL-2.0-or-later
// The check value of a frame (raw mode) and CRC-16/ARC (table mode).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zul {

// Raw mode: the running value is replaced by each byte, so the result is the
// 16-bit bit reversal of the last byte. Table mode: CRC-16/ARC.
std::uint16_t FrameCheckValue(const std::uint8_t* data, std::size_t length, bool raw);

// Writes the check value of bytes 1..62 of a 65-byte frame into bytes 63-64.
void SealFrame(std::uint8_t* frame);

// True when bytes 63-64 of a 65-byte frame hold the check value of bytes 1..62.
bool FrameCheckMatches(const std::uint8_t* frame);

}  // namespace zul
