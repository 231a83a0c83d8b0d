// SPDX-License-Identifier: GPL-2.0-or-later
// The archive encoding of profile files: little-endian int32s and
// length-prefixed texts (FF, FFFE, then the length in one of three forms and
// UTF-16LE units; readers also take the single-byte form in Windows-1252).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zul {

class ArchiveWriter {
  public:
    void PutInt32(std::int32_t value);
    void PutText(std::u16string_view text);
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    void Put(std::uint32_t value, std::size_t bytes);
    std::vector<std::uint8_t> bytes_;
};

// Reads from a byte range and never past it. The first failure is kept with
// its reason and every later read fails too.
class ArchiveReader {
  public:
    ArchiveReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool GetInt32(std::int32_t& value);
    bool GetText(std::u16string& text);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    std::size_t Position() const { return pos_; }

  private:
    bool Take(std::size_t bytes, std::uint32_t& value);
    bool Fail(std::string reason);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace zul
