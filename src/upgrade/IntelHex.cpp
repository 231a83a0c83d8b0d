// SPDX-License-Identifier: GPL-2.0-or-later
#include "upgrade/IntelHex.h"

#include "device/UiText.h"

namespace zul {

namespace {

// The only record types acted on; every other type is skipped.
constexpr std::uint8_t kDataRecord = 0;
constexpr std::uint8_t kEndOfFileRecord = 1;
// Data bytes start at the tenth character: ':' and the 8 header digits.
constexpr std::size_t kDataStart = 9;

// Hex letters of either case are accepted. -1 marks any other character, and ReadByte treats it as
// a read failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Two hex digits at `at`; false when the line is too short or a digit is not hex.
bool ReadByte(std::string_view line, std::size_t at, std::uint8_t& value) {
    // Both characters must exist. Reading at 9 on the 11-character line ":00000001FF" needs
    // positions 9 and 10; 9 + 2 > 11 is false, so the read goes ahead.
    if (at + 2 > line.size()) {
        return false;
    }
    const int high = HexDigit(line[at]);
    const int low = HexDigit(line[at + 1]);
    if (high < 0 || low < 0) {
        return false;
    }
    // "7A" gives 7 * 16 + 10 = 122.
    value = static_cast<std::uint8_t>(high * 16 + low);
    return true;
}

}  // namespace

// Lines are counted from 1 as each CR LF is found, so result.line names the failing record or the
// end record. Text after the last CR LF is never read: an end-of-file record placed there ends the
// loop with kNoEndRecord.
HexParseResult ParseIntelHex(std::string_view text, HexWorkingBuffer& buffer, HexLineSink sink,
                             void* sinkContext) {
    HexParseResult result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find("\r\n", position);
        if (end == std::string_view::npos) {
            break;
        }
        ++result.line;
        const std::string_view line = text.substr(position, end - position);
        position = end + 2;
        // The length limit is checked before the sink, so an overlong line is never passed on to
        // the debug output.
        if (line.size() > kHexMaxLineLength) {
            result.error = HexParseError::kLineTooLong;
            return result;
        }
        if (sink != nullptr) {
            sink(sinkContext, line);
        }

        std::uint8_t count = 0;
        std::uint8_t addressHigh = 0;
        std::uint8_t addressLow = 0;
        std::uint8_t type = 0;
        // Every record, whatever its type, must start with ':' and four readable header bytes; an
        // empty line fails here.
        if (line.empty() || line[0] != ':' || !ReadByte(line, 1, count) ||
            !ReadByte(line, 3, addressHigh) || !ReadByte(line, 5, addressLow) ||
            !ReadByte(line, 7, type)) {
            result.error = HexParseError::kBadHeader;
            return result;
        }
        // Returns with error kNone and with line set to this record.
        if (type == kEndOfFileRecord) {
            return result;  // its checksum is not examined
        }
        // Skipped records are not checksummed either.
        if (type != kDataRecord) {
            continue;  // extended address and start records do not move the address
        }
        // The checksum covers the header bytes and the data bytes together.
        std::uint8_t sum = static_cast<std::uint8_t>(count + addressHigh + addressLow + type);
        auto address = static_cast<std::uint16_t>(addressHigh << 8 | addressLow);
        std::size_t at = kDataStart;
        for (unsigned i = 0; i < count; ++i, at += 2) {
            std::uint8_t value = 0;
            if (!ReadByte(line, at, value)) {
                result.error = HexParseError::kBadData;
                return result;
            }
            // address is 16-bit, so every write lands inside the 65536-byte buffer. Later records
            // overwrite earlier bytes at the same address.
            buffer[address] = value;
            sum = static_cast<std::uint8_t>(sum + value);
            address = static_cast<std::uint16_t>(address + 1);  // wraps within 64 KiB
        }
        std::uint8_t checksum = 0;
        // The checksum byte makes the whole record sum to 0 mod 256. For ":0300300002337A1E" the
        // bytes 03+00+30+00+02+33+7A sum to 0xE2, and 0x100 - 0xE2 = 0x1E. A sum of 0 expects 00,
        // since 0x100 narrows to 0.
        if (!ReadByte(line, at, checksum) || checksum != static_cast<std::uint8_t>(0x100 - sum)) {
            result.error = HexParseError::kBadChecksum;
            return result;
        }
    }
    // Reached when the text runs out of CR LF-ended lines before an end-of-file record, and also
    // for empty text.
    result.error = HexParseError::kNoEndRecord;
    return result;
}

// Each text is returned untranslated; DescribeTransferFailure puts it through its translation.
const char* DescribeHexParseError(HexParseError error) {
    switch (error) {
        case HexParseError::kNone:
            return ZUL_TEXT("core", "no error");
        case HexParseError::kLineTooLong:
            return ZUL_TEXT("core", "line longer than 1023 characters");
        case HexParseError::kBadHeader:
            return ZUL_TEXT("core", "record header does not read as :LLAAAATT");
        case HexParseError::kBadData:
            return ZUL_TEXT("core", "data byte is not two hex digits");
        case HexParseError::kBadChecksum:
            return ZUL_TEXT("core", "record checksum missing or wrong");
        case HexParseError::kNoEndRecord:
            return ZUL_TEXT("core", "no end-of-file record (every line must end with CR LF)");
    }
    // A value outside the enumeration gets a generic text rather than none.
    return ZUL_TEXT("core", "unknown error");
}

}  // namespace zul
