// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/FrameCheck.h"

#include <array>
#include <span>

#include "device/WireStructs.h"

namespace zul {

namespace {

// Mirrors the bit order of a byte: bit i of b becomes bit 7 - i of the result, so 0x01 gives 0x80
// and 0x0F gives 0xF0.
constexpr std::uint8_t Reverse8(std::uint8_t b) {
    std::uint8_t r = 0;
    for (int i = 0; i < 8; ++i) {
        r = static_cast<std::uint8_t>((r << 1) | ((b >> i) & 1));
    }
    return r;
}

// Mirrors a 16-bit value the same way; 0x0001 gives 0x8000.
constexpr std::uint16_t Reverse16(std::uint16_t v) {
    std::uint16_t r = 0;
    for (int i = 0; i < 16; ++i) {
        r = static_cast<std::uint16_t>((r << 1) | ((v >> i) & 1));
    }
    return r;
}

// Built once, at compile time: entry i is i << 8 shifted left 8 times, XORed
// with 0x8005 whenever the bit shifted out was 1.
constexpr std::array<std::uint16_t, 256> BuildTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned value = i << 8;
        for (int bit = 0; bit < 8; ++bit) {
            // value is unsigned and can grow past 16 bits, but only bit 15 is tested and the cast
            // below drops the rest: for i = 1, 0x0100 reaches 0x8000 after seven shifts and the
            // eighth gives 0x18005, stored as 0x8005.
            value = (value & 0x8000) ? ((value << 1) ^ 0x8005) : (value << 1);
        }
        table[i] = static_cast<std::uint16_t>(value);
    }
    return table;
}

constexpr auto kTable = BuildTable();

}  // namespace

std::uint16_t FrameCheckValue(const std::uint8_t* data, std::size_t length, bool raw) {
    std::uint16_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // In raw mode each byte overwrites the running value, so an empty range gives 0 and a last
        // byte of 0x01 gives 0x8000.
        if (raw) {
            value = data[i];
        } else {
            // Each byte is mirrored before it indexes the table, and the finished value, which
            // starts at 0, is mirrored once at the end.
            const std::uint8_t reversed = Reverse8(data[i]);
            value =
                static_cast<std::uint16_t>(kTable[((value >> 8) ^ reversed) & 0xFF] ^ (value << 8));
        }
    }
    return Reverse16(value);
}

// The check value covers frame bytes 1 to 62: all but the report id and itself.
constexpr std::size_t kCheckedFrom = wire::Frame::ReportId::kEnd;
constexpr std::size_t kCheckedBytes = wire::Frame::CheckValue::kOffset - kCheckedFrom;

void SealFrame(std::uint8_t* frame) {
    // frame must hold kReportSize bytes; since raw mode is used, the stored value depends only on
    // the last checked byte.
    wire::Frame::CheckValue::Put(std::span<std::uint8_t, kReportSize>(frame, kReportSize),
                                 FrameCheckValue(frame + kCheckedFrom, kCheckedBytes, true));
}

bool FrameCheckMatches(const std::uint8_t* frame) {
    return wire::Frame::CheckValue::Get(std::span<const std::uint8_t, kReportSize>(
               frame, kReportSize)) == FrameCheckValue(frame + kCheckedFrom, kCheckedBytes, true);
}

}  // namespace zul
