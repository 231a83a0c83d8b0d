// SPDX-License-Identifier: GPL-2.0-or-later
// The skin pack's reader refuses every damaged file before it hands out a
// block, and a pack the generator builds reads back block for block.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "skin/SkinPack.h"

namespace zul::skin::pack {
namespace {

// Turns a list of small integers into bytes, one byte per value, so a character such as 'R' is
// stored as its character code; the tests use it for short string and pixel blocks.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::byte>(v));
    }
    return bytes;
}

// Builds the pack most tests start from, with three blocks: string 7 holding "RGB", a 2 by 3
// bitmap 5 whose 24 bytes run 1, 2, … 24, and a one-pixel icon 16. A failed build is reported
// through EXPECT_FALSE, but the empty result is still returned, so the caller's own checks then
// fail too.
std::vector<std::byte> SamplePack() {
    std::vector<Item> items;
    items.push_back({kStringTag, 7, 0, 0, Bytes({'R', 'G', 'B'})});
    // Four bytes per pixel: 2 × 3 × 4 = 24. The values start at 1, not 0, so the first and last
    // bytes can be told apart when the block is read back.
    std::vector<std::byte> pixels(2 * 3 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::byte>(i + 1);
    }
    items.push_back({kBitmapTag, 5, 2, 3, pixels});
    items.push_back({kIconTag, 16, 1, 1, Bytes({1, 2, 3, 4})});
    std::string error;
    std::vector<std::byte> file = Build(std::move(items), error);
    EXPECT_FALSE(file.empty()) << error;
    return file;
}

// Writes value little-endian into `bytes` bytes starting at `at`; for example, Put(f, 8, 1, 4)
// stores 01 00 00 00 at offsets 8 to 11. The range at..at+bytes must lie inside the file, because
// indexing does not grow it.
void Put(std::vector<std::byte>& file, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file[at + i] = static_cast<std::byte>(value >> (8 * i));
    }
}

// Where the fields of the first entry (the bitmap, sorted first) lie.
constexpr std::size_t kFirst = kHeaderSize;
// Offsets within an entry, as the damage cases below use them: +0 tag, +8 width, +12 height (4
// bytes each), +16 block offset, +24 block size (8 bytes each). The second entry is the string,
// which is why writing a width there is refused as "no pixels".
constexpr std::size_t kSecond = kHeaderSize + kEntrySize;

// Checks the round trip through Build and Parse: sizes, pixel bytes and string bytes come back
// unchanged. The bitmap's block must start on a kFirstBlock boundary and the string's block on a
// kBlockAlignment boundary.
TEST(SkinPack, ReadsBackWhatWasBuiltAlignedForDrawing) {
    const std::vector<std::byte> file = SamplePack();
    std::string error;
    const auto index = Index::Parse(file, error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->Entries().size(), 3u);
    const Entry* bitmap = index->Find(kBitmapTag, 5);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 2u);
    EXPECT_EQ(bitmap->height, 3u);
    EXPECT_EQ(bitmap->offset % kFirstBlock, 0u) << "the first block starts a page";
    const auto pixels = index->Block(*bitmap);
    ASSERT_EQ(pixels.size(), 24u);
    EXPECT_EQ(pixels[0], std::byte{1});
    EXPECT_EQ(pixels[23], std::byte{24});
    const Entry* text = index->Find(kStringTag, 7);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->offset % kBlockAlignment, 0u);
    EXPECT_EQ(std::memcmp(index->Block(*text).data(), "RGB", 3), 0);
    // Lookups are keyed by tag and id together: id 5 exists only as a bitmap, and bitmap 6 does
    // not exist at all.
    EXPECT_EQ(index->Find(kStringTag, 5), nullptr) << "an id is found only under its own tag";
    EXPECT_EQ(index->Find(kBitmapTag, 6), nullptr);
}

// Build refuses a duplicate tag and id pair and names the reason. After string 1 is kept once, it
// also refuses a 4 by 4 bitmap that carries 3 bytes instead of 4 × 4 × 4 = 64.
TEST(SkinPack, BuildRefusesTwoBlocksOfOneNumber) {
    std::vector<Item> items;
    items.push_back({kStringTag, 1, 0, 0, Bytes({'a'})});
    items.push_back({kStringTag, 1, 0, 0, Bytes({'b'})});
    std::string error;
    EXPECT_TRUE(Build(items, error).empty());
    EXPECT_NE(error.find("two blocks"), std::string::npos) << error;
    items.pop_back();
    items.push_back({kBitmapTag, 2, 4, 4, Bytes({1, 2, 3})});
    error.clear();
    EXPECT_TRUE(Build(items, error).empty()) << "an image with too few bytes";
}

// A pack written before the 2x images existed reads as it did, and finds no
// 2x image.
TEST(SkinPack, ReadsAPackOfTheFirstVersion) {
    std::vector<std::byte> file = SamplePack();
    // The header's version field lies at offset 8, so this marks the sample as version 1. The
    // sample has no 2x block in any case, so the second check shows only that a 2x lookup on such
    // a pack answers null.
    Put(file, 8, 1, 4);
    std::string error;
    const auto index = Index::Parse(file, error);
    ASSERT_TRUE(index) << error;
    EXPECT_NE(index->Find(kBitmapTag, 5), nullptr);
    EXPECT_EQ(index->Find(kBitmap2xTag, 5), nullptr);
}

// One 2x case: the id and size of the 2x block added next to the 2 by 3 bitmap 5, and the expected
// part of Parse's error. An empty said means the pack must parse.
struct Doubled {
    const char* name;
    std::int32_t id;
    std::uint32_t width, height;
    const char* said;  // empty when the pack reads
};

class DoubledImage : public testing::TestWithParam<Doubled> {};

// A 2x image stands in for its 1x image on a dense screen: it must be there
// under the same number and cover exactly twice its width and height.
TEST_P(DoubledImage, IsTwiceItsImageOrRefused) {
    const Doubled& d = GetParam();
    std::vector<Item> items;
    items.push_back({kBitmapTag, 5, 2, 3, std::vector<std::byte>(2 * 3 * 4)});
    items.push_back(
        {kBitmap2xTag, d.id, d.width, d.height, std::vector<std::byte>(d.width * d.height * 4)});
    std::string error;
    const std::vector<std::byte> file = Build(std::move(items), error);
    // Build accepts a 2x block of any size, so a size mismatch only shows up when the pack is
    // parsed.
    ASSERT_FALSE(file.empty()) << error;
    const auto index = Index::Parse(file, error);
    if (std::string(d.said).empty()) {
        ASSERT_TRUE(index) << error;
        const Entry* doubled = index->Find(kBitmap2xTag, 5);
        ASSERT_NE(doubled, nullptr);
        // A 4 by 6 block at four bytes per pixel is 96 bytes, and the 1x image under the same id
        // is still found next to it.
        EXPECT_EQ(index->Block(*doubled).size(), 4u * 6u * 4u);
        EXPECT_NE(index->Find(kBitmapTag, 5), nullptr);
    } else {
        EXPECT_FALSE(index);
        EXPECT_NE(error.find(d.said), std::string::npos) << error;
    }
}

// Only 4 by 6 is exactly twice 2 by 3. Sizes that are short in one side, too wide, or equal to the
// 1x size are refused. So is a 2x block under id 6, which has no 1x image to be twice the size of,
// and it gets the same message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubledImage,
    testing::Values(Doubled{"twice", 5, 4, 6, ""},
                    Doubled{"too_short", 5, 4, 5, "BMP2 5 is not twice the size"},
                    Doubled{"too_wide", 5, 5, 6, "BMP2 5 is not twice the size"},
                    Doubled{"same_size", 5, 2, 3, "BMP2 5 is not twice the size"},
                    Doubled{"no_single_image", 6, 4, 6, "BMP2 6 is not twice the size"}),
    [](const testing::TestParamInfo<Doubled>& info) { return std::string(info.param.name); });

// One way of damaging the sample pack: a mutation applied to its bytes, and the part of the reason
// Parse must give for refusing it.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::byte>&)> apply;
    const char* said;  // a part of the reason given
};

class DamagedPack : public testing::TestWithParam<Damage> {};

// Every damaged copy must be refused, and the error must contain the expected phrase, so a refusal
// for some other reason still fails the case.
TEST_P(DamagedPack, IsRefusedWithAReason) {
    std::vector<std::byte> file = SamplePack();
    GetParam().apply(file);
    std::string error;
    EXPECT_FALSE(Index::Parse(file, error));
    EXPECT_NE(error.find(GetParam().said), std::string::npos) << error;
}

// Header fields: magic at offset 0, version at 8, entry count at 12. A byte more or less than the
// index accounts for is refused, so the file length is checked exactly. The other cases aim at one
// entry field each: an offset beyond the file, a size that makes offset plus size wrap, an offset
// of 0 that points into the header, an offset of 4100 that is off the block alignment, and widths
// that disagree with the 24 stored bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPack,
    testing::Values(
        Damage{"empty", [](auto& f) { f.clear(); }, "shorter than its header"},
        Damage{"header_cut", [](auto& f) { f.resize(kHeaderSize - 1); }, "shorter than its header"},
        Damage{"cut_short", [](auto& f) { f.resize(f.size() - 1); }, "cut short"},
        Damage{"added_to", [](auto& f) { f.push_back(std::byte{0}); }, "cut short or added to"},
        Damage{"magic", [](auto& f) { f[0] = std::byte{'X'}; }, "not a skin pack"},
        Damage{"version", [](auto& f) { Put(f, 8, kVersion + 1, 4); }, "version 3"},
        Damage{"version_zero", [](auto& f) { Put(f, 8, 0, 4); }, "version 0"},
        Damage{"count_past_end", [](auto& f) { Put(f, 12, 0xFFFFFFFF, 4); }, "past the end"},
        Damage{"offset_past_end", [](auto& f) { Put(f, kFirst + 16, f.size() + 64, 8); },
               "outside the file"},
        Damage{"size_wraps",
               [](auto& f) { Put(f, kFirst + 24, std::numeric_limits<std::uint64_t>::max(), 8); },
               "outside the file"},
        Damage{"offset_in_index", [](auto& f) { Put(f, kFirst + 16, 0, 8); }, "outside the file"},
        Damage{"misaligned", [](auto& f) { Put(f, kFirst + 16, 4096 + 4, 8); }, "not aligned"},
        Damage{"pixels_short", [](auto& f) { Put(f, kFirst + 8, 3, 4); }, "wrong size"},
        Damage{"no_width", [](auto& f) { Put(f, kFirst + 8, 0, 4); }, "wrong size"},
        Damage{"huge_side",
               [](auto& f) {
                   // A width of 2^31 with height 2 asks for 2^31 × 2 × 4 = 2^34 bytes; that only
                   // fits in 64 bits and is far above the 24 bytes stored.
                   Put(f, kFirst + 8, 1u << 31, 4);
                   Put(f, kFirst + 12, 2, 4);
               },
               "wrong size"},
        Damage{"string_with_size", [](auto& f) { Put(f, kSecond + 8, 1, 4); }, "no pixels"},
        Damage{"out_of_order", [](auto& f) { Put(f, kFirst, kIconTag, 4); }, "out of order"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zul::skin::pack
