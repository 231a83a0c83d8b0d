// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the skin pack's reader: a pack that reads hands out
// only blocks inside the bytes (every byte of each is read, so that a sanitizer
// sees any overrun), and one that does not says why.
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
        for (const std::byte b : block) {
            sum += static_cast<unsigned>(b);
        }
    }
    return static_cast<int>(sum & 0);
}
