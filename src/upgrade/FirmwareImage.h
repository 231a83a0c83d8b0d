// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware image as it goes to the mouse: 32 KiB from the Intel HEX text,
// sealed with a trailer (marker, covered length, CRC, version).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "device/FirmwareVersion.h"
#include "upgrade/IntelHex.h"

namespace zul {

inline constexpr std::size_t kFirmwareImageSize = 0x8000;
inline constexpr std::size_t kFirmwarePacketSize = 57;
inline constexpr std::size_t kFirmwarePacketCount = 575;
inline constexpr std::size_t kFirmwareLastPacketSize =
    kFirmwareImageSize - (kFirmwarePacketCount - 1) * kFirmwarePacketSize;
static_assert(kFirmwareLastPacketSize == 50);

// Trailer layout: the marker repeated, the length the CRC covers, the CRC and the version.
inline constexpr std::size_t kTrailerMarkerOffset = 0x7FF0;
inline constexpr std::size_t kTrailerMarkerCount = 9;
inline constexpr std::size_t kTrailerLengthOffset = 0x7FF9;
inline constexpr std::size_t kTrailerCrcOffset = 0x7FFB;
inline constexpr std::size_t kTrailerVersionOffset = 0x7FFD;
inline constexpr std::uint16_t kTrailerCoveredLength = 0x7FC4;

inline constexpr std::uint8_t kFirstImageMarker = 0xA0;
inline constexpr std::uint8_t kLastImageMarker = 0xA3;

struct FirmwareImage {
    // The image is the first 32 KiB; records above it are parsed but never sent.
    HexWorkingBuffer buffer{};
    HexParseResult parse;
    std::uint8_t marker = 0;
    std::uint16_t imageCrc = 0;  // over all 32 KiB, trailer included

    const std::uint8_t* Data() const { return buffer.data(); }
    std::uint16_t TrailerLength() const;
    std::uint16_t TrailerCrc() const;
};

// The marker the next image build takes; process-wide, 0xA0 at start.
std::uint8_t PeekImageMarker();
// Back to 0xA0, as at program start (for tests).
void ResetImageMarker();

// Fills the buffer with 0xFF, parses the text, writes the marker (and advances
// it, also when the parse fails) and, when the parse succeeded, the rest of
// the trailer and the whole-image CRC. True when the image may be sent.
bool BuildFirmwareImage(std::string_view hex, FirmwareImage& image,
                        const FirmwareVersion& version = kExpectedFirmwareVersion,
                        HexLineSink sink = nullptr, void* sinkContext = nullptr);

}  // namespace zul
