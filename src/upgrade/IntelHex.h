// SPDX-License-Identifier: GPL-2.0-or-later
// The Intel HEX reading the firmware image is built with: data records go
// into a 64 KiB buffer by their 16-bit address, everything else is skipped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zul {

inline constexpr std::size_t kHexWorkingBufferSize = 65536;
// Longest line the reader takes: a 1,024-byte line buffer with its terminating zero.
inline constexpr std::size_t kHexMaxLineLength = 1023;

// Largest HEX text worth reading: the whole 64 KiB address space written one
// data byte per record (15 characters a line with CR LF) is below 1 MiB; the
// rest is room for records that are skipped.
inline constexpr std::size_t kMaxHexTextBytes = 2 * 1024 * 1024;

using HexWorkingBuffer = std::array<std::uint8_t, kHexWorkingBufferSize>;

enum class HexParseError {
    kNone,
    kLineTooLong,  // a line longer than 1,023 characters
    kBadHeader,    // ":", byte count, address and record type did not read
    kBadData,      // a data byte of a data record did not read
    kBadChecksum,  // the checksum of a data record is missing or wrong
    kNoEndRecord,  // the text ended before the end-of-file record
};

struct HexParseResult {
    HexParseError error = HexParseError::kNone;
    std::size_t line = 0;  // 1-based line of the error (or of the end record)

    bool Ok() const { return error == HexParseError::kNone; }
};

// Receives each line as it is read, for the debug output.
using HexLineSink = void (*)(void* context, std::string_view line);

// Reads lines ended by CR LF until the end-of-file record. A last line without
// CR LF is not read. The buffer is written only where data records put bytes;
// the caller fills it first.
HexParseResult ParseIntelHex(std::string_view text, HexWorkingBuffer& buffer,
                             HexLineSink sink = nullptr, void* sinkContext = nullptr);

// A short text for an error, e.g. "checksum mismatch".
const char* DescribeHexParseError(HexParseError error);

}  // namespace zul
