// SPDX-License-Identifier: GPL-2.0-or-later
#include "config/Archive.h"

#include "device/Cp1252.h"

namespace zul {

namespace {

constexpr std::uint32_t kUnicodeMarker = 0xFFFE;

}  // namespace

// Writes the low `bytes` bytes of `value`, least significant first: 0x1234 with two bytes gives 34
// then 12.
void ArchiveWriter::Put(std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ArchiveWriter::PutInt32(std::int32_t value) {
    Put(static_cast<std::uint32_t>(value), 4);
}

// Always writes the UTF-16 form, FF then the marker, so a reader takes the units as two bytes
// each. A length below FF takes one byte, a length of 300 goes out as FF 2C 01, and 0xFFFE or more
// goes out as FF FFFF and four bytes.
void ArchiveWriter::PutText(std::u16string_view text) {
    Put(0xFF, 1);
    Put(kUnicodeMarker, 2);
    const std::size_t length = text.size();
    if (length < 0xFF) {
        Put(static_cast<std::uint32_t>(length), 1);
    } else if (length < 0xFFFE) {
        Put(0xFF, 1);
        Put(static_cast<std::uint32_t>(length), 2);
    } else {
        Put(0xFF, 1);
        Put(0xFFFF, 2);
        Put(static_cast<std::uint32_t>(length), 4);
    }
    for (const char16_t unit : text) {
        Put(unit, 2);
    }
}

// Only the first reason is kept, with the position it happened at. It returns false so callers can
// return its result directly.
bool ArchiveReader::Fail(std::string reason) {
    if (error_.empty()) {
        error_ = std::move(reason) + " at byte " + std::to_string(pos_);
    }
    return false;
}

// Fails without moving once a failure is kept. Comparing `size_ - pos_` avoids overflow, since
// `pos_` never passes `size_`.
bool ArchiveReader::Take(std::size_t bytes, std::uint32_t& value) {
    if (Failed()) {
        return false;
    }
    if (size_ - pos_ < bytes) {
        return Fail("the file ends early");
    }
    value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
    }
    pos_ += bytes;
    return true;
}

bool ArchiveReader::GetInt32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!Take(4, raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}

// The loop runs at most twice. FF FE FF 05 finds the marker in round 0 and the length 5 in round
// 1, as UTF-16. A plain 05 is five Windows-1252 bytes, and a second marker fails.
bool ArchiveReader::GetText(std::u16string& text) {
    // The length comes first in the single-byte form; FF FFFE in its place
    // announces UTF-16 units and the length follows.
    std::uint32_t length = 0;
    bool wide = false;
    for (int round = 0; round < 2; ++round) {
        if (!Take(1, length)) {
            return false;
        }
        if (length < 0xFF) {
            break;
        }
        if (!Take(2, length)) {
            return false;
        }
        if (length == kUnicodeMarker) {
            if (wide) {
                return Fail("a text carries two UTF-16 markers");
            }
            wide = true;
            continue;
        }
        if (length == 0xFFFF && !Take(4, length)) {
            return false;
        }
        break;
    }
    const std::size_t unitBytes = wide ? 2 : 1;
    // A length larger than what is left is damage, never a reason to allocate.
    if ((size_ - pos_) / unitBytes < length) {
        return Fail("a text is longer than the rest of the file");
    }
    if (wide) {
        text.resize(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            // Each unit is read little-endian, low byte first.
            text[i] = static_cast<char16_t>(data_[pos_ + 2 * i] | (data_[pos_ + 2 * i + 1] << 8));
        }
    } else {
        text = Cp1252ToUtf16(std::string_view(reinterpret_cast<const char*>(data_ + pos_), length));
    }
    pos_ += unitBytes * length;
    return true;
}

}  // namespace zul
