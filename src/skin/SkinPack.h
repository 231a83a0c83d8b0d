// SPDX-License-Identifier: GPL-2.0-or-later
// The skin in one file that the program maps into memory and draws from where
// it lies: every image already keyed (magenta made transparent) and
// premultiplied, rows of width × 4 bytes, so that nothing is decoded, keyed or
// copied at run time; the skin's strings beside them. Standard library only:
// the skin generator writes it, the program and the fuzz target read it.
//
// Layout, little-endian:
//   0   "ZULSKIN\x1a"                 magic
//   8   u32 version (2; a version 1 pack, which has no double-size images,
//       reads as well)
//   12  u32 entry count
//   16  u64 length of the whole file
//   24  entries, 32 bytes each, sorted by (tag, id), no two alike:
//         u32 tag, i32 id, u32 width, u32 height, u64 offset, u64 size
//   the blocks the entries point at, the first at a page boundary (4096), each
//   at a multiple of 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zul::skin::pack {

inline constexpr std::uint32_t kVersion = 2;
// The oldest version this reader takes.
inline constexpr std::uint32_t kOldestVersion = 1;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kEntrySize = 32;
inline constexpr std::size_t kFirstBlock = 4096;
inline constexpr std::size_t kBlockAlignment = 64;
// No skin image is wider or taller than this.
inline constexpr std::uint32_t kMaxSide = 4096;

constexpr std::uint32_t Tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}
// Images: premultiplied ARGB32 pixels (one native-endian 32-bit word each).
inline constexpr std::uint32_t kBitmapTag = Tag("BMP ");
// The same image drawn at twice the size for screens of two device pixels per
// pixel: 2w x 2h pixels under the number of its BMP entry, keyed the same way.
inline constexpr std::uint32_t kBitmap2xTag = Tag("BMP2");
// The program's icon, as images; the id is the size.
inline constexpr std::uint32_t kIconTag = Tag("ICON");
// Strings in UTF-8.
inline constexpr std::uint32_t kStringTag = Tag("STR ");

// An image-carrying tag: its blocks hold width × height × 4 bytes.
constexpr bool IsImageTag(std::uint32_t tag) {
    return tag == kBitmapTag || tag == kBitmap2xTag || tag == kIconTag;
}

struct Entry {
    std::uint32_t tag = 0;
    std::int32_t id = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// A checked view of a pack: every entry lies inside the file, so the blocks it
// hands out can be read without further checks. The bytes must outlive it.
class Index {
  public:
    // Checks the header and every entry against the file's length before any
    // block is handed out; nullopt with `error` saying what is wrong.
    static std::optional<Index> Parse(std::span<const std::byte> file, std::string& error);

    const Entry* Find(std::uint32_t tag, std::int32_t id) const;
    std::span<const std::byte> Block(const Entry& entry) const {
        return file_.subspan(static_cast<std::size_t>(entry.offset),
                             static_cast<std::size_t>(entry.size));
    }
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    std::span<const std::byte> file_;
    std::vector<Entry> entries_;
};

// One block to write: an image's pixels or a string's bytes.
struct Item {
    std::uint32_t tag = 0;
    std::int32_t id = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::byte> data;
};

// The file holding `items` (in any order; later duplicates are refused with an
// empty result and `error`).
std::vector<std::byte> Build(std::vector<Item> items, std::string& error);

}  // namespace zul::skin::pack
