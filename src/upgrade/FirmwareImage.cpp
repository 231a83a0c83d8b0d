// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/FirmwareImage.h"

#include <algorithm>
#include <atomic>

#include "device/FrameCheck.h"
#include "device/WireBytes.h"

namespace zul {

namespace {

std::atomic<std::uint8_t> g_imageMarker{kFirstImageMarker};

// The compare-and-swap loop hands out A0, A1, A2, A3, then A0 again; each successful swap returns
// the value it replaced, so concurrent builds each take their own step. Example: at A3 it returns
// A3 and stores A0.
std::uint8_t TakeImageMarker() {
    std::uint8_t current = g_imageMarker.load();
    std::uint8_t next = 0;
    do {
        next = current >= kLastImageMarker ? kFirstImageMarker
                                           : static_cast<std::uint8_t>(current + 1);
    } while (!g_imageMarker.compare_exchange_weak(current, next));
    return current;
}

}  // namespace

std::uint16_t FirmwareImage::TrailerLength() const {
    return GetLe16(buffer.data() + kTrailerLengthOffset);
}

std::uint16_t FirmwareImage::TrailerCrc() const {
    return GetLe16(buffer.data() + kTrailerCrcOffset);
}

std::uint8_t PeekImageMarker() {
    return g_imageMarker.load();
}

void ResetImageMarker() {
    g_imageMarker = kFirstImageMarker;
}

bool BuildFirmwareImage(std::string_view hex, FirmwareImage& image, const FirmwareVersion& version,
                        HexLineSink sink, void* sinkContext) {
    // Bytes that no record writes stay 0xFF.
    image.buffer.fill(0xFF);
    image.imageCrc = 0;
    image.parse = ParseIntelHex(hex, image.buffer, sink, sinkContext);

    std::uint8_t* data = image.buffer.data();
    image.marker = TakeImageMarker();
    // The 16 bytes from 0x7FF0 to the end all take the marker; on success the length, CRC and
    // version then overwrite 0x7FF9 to 0x7FFF, leaving the nine marker bytes. On a failed parse
    // all 16 stay as the marker.
    std::fill_n(data + kTrailerMarkerOffset, kFirmwareImageSize - kTrailerMarkerOffset,
                image.marker);
    if (!image.parse.Ok()) {
        return false;
    }
    PutLe16(data + kTrailerLengthOffset, kTrailerCoveredLength);
    // This CRC covers only the first 0x7FC4 bytes, so the trailer is outside it. Length and CRC
    // are written before the whole-image CRC below, which therefore includes them.
    PutLe16(data + kTrailerCrcOffset, FrameCheckValue(data, kTrailerCoveredLength, false));
    data[kTrailerVersionOffset] = version.major;
    data[kTrailerVersionOffset + 1] = version.minor;
    data[kTrailerVersionOffset + 2] = version.patch;
    image.imageCrc = FrameCheckValue(data, kFirmwareImageSize, false);
    return true;
}

}  // namespace zul
