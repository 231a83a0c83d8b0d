// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinPack.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace zul::skin::pack {

namespace {

// The eight bytes every pack opens with; Parse compares the file's first bytes against them and
// Build copies them in, so reader and writer agree on one table.
constexpr std::array<std::byte, 8> kMagic = {std::byte{'Z'}, std::byte{'U'}, std::byte{'L'},
                                             std::byte{'S'}, std::byte{'K'}, std::byte{'I'},
                                             std::byte{'N'}, std::byte{0x1a}};

// Reads `bytes` bytes as a little-endian number by starting at the last byte and shifting each
// earlier one in below it: the bytes 01 02 read as 0x0201. The caller must make sure that many
// bytes exist at `at`.
std::uint64_t ReadLe(const std::byte* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(at[i]);
    }
    return value;
}

// Writes the low `bytes` bytes of `value`, lowest first; higher bits are dropped, so a value
// written in 4 bytes keeps only its low 32 bits.
void WriteLe(std::byte* at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<std::byte>(value >> (8 * i));
    }
}

// Turns a tag back into its four characters for error texts, lowest byte first as Tag packs them;
// a byte outside printable ASCII, including one at or above 0x80 that reads as a negative char,
// shows as '?'.
std::string TagText(std::uint32_t tag) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(tag >> (8 * i));
        text += c >= 0x20 && c < 0x7f ? c : '?';
    }
    return text;
}

std::string Describe(const Entry& entry) {
    return "entry " + TagText(entry.tag) + " " + std::to_string(entry.id);
}

// The (tag, id) order of the index: Parse requires entries strictly increasing in it, and Find
// searches by it.
bool Before(const Entry& a, const Entry& b) {
    return std::tie(a.tag, a.id) < std::tie(b.tag, b.id);
}

// Rounds up to the next multiple: AlignUp(4196, 64) is 4224, while a value already aligned stays
// as it is.
std::size_t AlignUp(std::size_t value, std::size_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

std::optional<Index> Index::Parse(std::span<const std::byte> file, std::string& error) {
    // The header fields are read from the fixed offsets 8, 12 and 16, so a shorter file is refused
    // before any of them is touched.
    if (file.size() < kHeaderSize) {
        error =
            "the file is " + std::to_string(file.size()) + " bytes long, shorter than its header";
        return std::nullopt;
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), file.begin())) {
        error = "the file is not a skin pack (its first bytes are wrong)";
        return std::nullopt;
    }
    const std::uint64_t version = ReadLe(&file[8], 4);
    if (version < kOldestVersion || version > kVersion) {
        error = "the skin pack has version " + std::to_string(version) + "; this program reads " +
                std::to_string(kOldestVersion) + " to " + std::to_string(kVersion) +
                " (install the resource library that came with the program)";
        return std::nullopt;
    }
    const std::uint64_t count = ReadLe(&file[12], 4);
    const std::uint64_t length = ReadLe(&file[16], 8);
    if (length != file.size()) {
        error = "the file is " + std::to_string(file.size()) + " bytes long but its header says " +
                std::to_string(length) + " (it was cut short or added to)";
        return std::nullopt;
    }
    // Comparing the count against the room left, rather than computing 24 + count × 32, keeps a
    // huge count from overflowing; once it passes, indexEnd below is at most the file's size.
    if (count > (file.size() - kHeaderSize) / kEntrySize) {
        error = "the index of " + std::to_string(count) + " entries runs past the end of the file";
        return std::nullopt;
    }
    const std::uint64_t indexEnd = kHeaderSize + count * kEntrySize;
    Index index;
    index.file_ = file;
    index.entries_.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::byte* at = &file[static_cast<std::size_t>(kHeaderSize + i * kEntrySize)];
        Entry entry;
        entry.tag = static_cast<std::uint32_t>(ReadLe(at, 4));
        entry.id = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLe(at + 4, 4)));
        entry.width = static_cast<std::uint32_t>(ReadLe(at + 8, 4));
        entry.height = static_cast<std::uint32_t>(ReadLe(at + 12, 4));
        entry.offset = ReadLe(at + 16, 8);
        entry.size = ReadLe(at + 24, 8);
        // The size is compared as a subtraction so that offset + size cannot wrap; no block may
        // start inside the header or index, and an empty block may sit right at the file's end.
        if (entry.offset < indexEnd || entry.offset > file.size() ||
            entry.size > file.size() - entry.offset) {
            error = Describe(entry) + " points outside the file";
            return std::nullopt;
        }
        if (entry.offset % kBlockAlignment != 0) {
            error = Describe(entry) + " is not aligned";
            return std::nullopt;
        }
        // With each side at most 4096 the product is at most 2^26, so it cannot overflow; a 10 × 8
        // image needs a block of exactly 320 bytes.
        if (IsImageTag(entry.tag)) {
            if (entry.width == 0 || entry.height == 0 || entry.width > kMaxSide ||
                entry.height > kMaxSide ||
                entry.size != std::uint64_t{entry.width} * entry.height * 4) {
                error = Describe(entry) + " has a wrong size";
                return std::nullopt;
            }
        } else if (entry.width != 0 || entry.height != 0) {
            error = Describe(entry) + " has a size but no pixels";
            return std::nullopt;
        }
        // Requiring a strictly increasing (tag, id) refuses duplicates and also gives Find the
        // sorted order its binary search relies on.
        if (!index.entries_.empty() && !Before(index.entries_.back(), entry)) {
            error = Describe(entry) + " is out of order";
            return std::nullopt;
        }
        index.entries_.push_back(entry);
    }
    // A double-size image stands in for its own image on a dense screen, so
    // it must cover exactly the same logical pixels.
    for (const Entry& entry : index.entries_) {
        if (entry.tag != kBitmap2xTag) {
            continue;
        }
        // This runs once the whole index is read and known sorted, so Find can be used: a BMP2
        // entry 7 of 20 × 16 passes only beside a BMP entry 7 of 10 × 8.
        const Entry* single = index.Find(kBitmapTag, entry.id);
        if (single == nullptr || entry.width != 2 * std::uint64_t{single->width} ||
            entry.height != 2 * std::uint64_t{single->height}) {
            error = Describe(entry) + " is not twice the size of its BMP image";
            return std::nullopt;
        }
    }
    return index;
}

// lower_bound gives the first entry not ordered before (tag, id); it is the match only if both
// fields are equal, otherwise the result is nullptr.
const Entry* Index::Find(std::uint32_t tag, std::int32_t id) const {
    Entry key;
    key.tag = tag;
    key.id = id;
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), key, Before);
    return found != entries_.end() && found->tag == tag && found->id == id ? &*found : nullptr;
}

std::vector<std::byte> Build(std::vector<Item> items, std::string& error) {
    // Sorting puts any two items with the same (tag, id) next to each other, so one pass over
    // neighbours finds every duplicate; the stable sort keeps equal items in their given order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.tag, a.id) < std::tie(b.tag, b.id);
    });
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].tag == items[i - 1].tag && items[i].id == items[i - 1].id) {
            error = "two blocks " + TagText(items[i].tag) + " " + std::to_string(items[i].id);
            return {};
        }
    }
    // Blocks start after the index, never before 4096, on a page boundary: 3 items need 120 bytes
    // of header and index and start at 4096, 200 items need 6424 and start at 8192.
    std::size_t offset = std::max(kFirstBlock, kHeaderSize + items.size() * kEntrySize);
    offset = AlignUp(offset, kFirstBlock);
    std::vector<std::size_t> offsets;
    for (const Item& item : items) {
        if (IsImageTag(item.tag) && item.data.size() != std::size_t{item.width} * item.height * 4) {
            error = "the image " + std::to_string(item.id) + " has the wrong number of bytes";
            return {};
        }
        offsets.push_back(offset);
        // Each next block starts at the next multiple of 64 after this one ends; the file's length
        // is the last block's end rounded the same way, so padding follows it.
        offset = AlignUp(offset + item.data.size(), kBlockAlignment);
    }
    // The vector is zero-filled, so the gaps between the index, the blocks and the trailing
    // padding hold zeros.
    std::vector<std::byte> file(offset);
    std::copy(kMagic.begin(), kMagic.end(), file.begin());
    WriteLe(&file[8], kVersion, 4);
    WriteLe(&file[12], items.size(), 4);
    WriteLe(&file[16], file.size(), 8);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::byte* at = &file[kHeaderSize + i * kEntrySize];
        WriteLe(at, items[i].tag, 4);
        WriteLe(at + 4, static_cast<std::uint32_t>(items[i].id), 4);
        WriteLe(at + 8, items[i].width, 4);
        WriteLe(at + 12, items[i].height, 4);
        WriteLe(at + 16, offsets[i], 8);
        WriteLe(at + 24, items[i].data.size(), 8);
        // An empty last block has its offset at the file's very end, where indexing the vector
        // would go past it, so empty blocks are not copied.
        if (!items[i].data.empty()) {
            std::memcpy(&file[offsets[i]], items[i].data.data(), items[i].data.size());
        }
    }
    return file;
}

}  // namespace zul::skin::pack
