// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the skin pack's reader: a pack that reads hands out
// only blocks inside the bytes (every byte of each is read, so that a sanitizer
// sees any overrun), its images hold their pixels, and each 2x image is twice
// its 1x image; one that does not read says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "skin/SkinPack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace pack = zul::skin::pack;
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    std::string error;
    const auto index = pack::Index::Parse(bytes, error);
    if (!index) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    unsigned sum = 0;
    for (const pack::Entry& entry : index->Entries()) {
        const std::span<const std::byte> block = index->Block(entry);
        if (block.data() < bytes.data() || block.data() + block.size() > bytes.data() + size ||
            index->Find(entry.tag, entry.id) != &entry) {
            std::abort();
        }
        if (pack::IsImageTag(entry.tag) &&
            block.size() != std::size_t{entry.width} * entry.height * 4) {
            std::abort();
        }
        if (entry.tag == pack::kBitmap2xTag) {
            const pack::Entry* single = index->Find(pack::kBitmapTag, entry.id);
            if (single == nullptr || entry.width != 2 * std::uint64_t{single->width} ||
                entry.height != 2 * std::uint64_t{single->height}) {
                std::abort();
            }
        }
        for (const std::byte b : block) {
            sum += static_cast<unsigned>(b);
        }
    }
    return static_cast<int>(sum & 0);
}
